#pragma once
#include <QString>
#include <optional>

enum class MsgButtons { OK, OKCancel, YesNo, YesNoCancel };
enum class MsgAnswer { OK, Cancel, Yes, No };
enum class MsgIcon { None, Information, Critical };

// Message boxes and the input box. The program talks to this interface; the
// application installs the Qt boxes, tests a scripted double.
class Dialogs {
 public:
  static inline const QString kDefaultTitle = QStringLiteral("Lumivar");

  virtual ~Dialogs() = default;
  virtual MsgAnswer messageBox(const QString& prompt, MsgButtons buttons, const QString& title, MsgIcon icon) = 0;
  // Empty when the user cancels.
  virtual std::optional<QString> inputBox(const QString& prompt, const QString& title, const QString& text) = 0;

  static Dialogs& current();
  // Installs dialogs (not owned); returns the previous ones.
  static Dialogs* install(Dialogs* dialogs);
};

MsgAnswer MsgBox(const QString& prompt, MsgButtons buttons = MsgButtons::OK,
                 const QString& title = Dialogs::kDefaultTitle, MsgIcon icon = MsgIcon::None);
