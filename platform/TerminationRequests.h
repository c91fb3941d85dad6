#pragma once
#include <QObject>

class QSocketNotifier;

// Turns a request to end the process (SIGTERM, SIGINT, SIGHUP, as at logout
// or from a terminal; on Windows, the end of the session at logoff or
// shutdown) into a signal on the user-interface thread, so the program can
// close the normal way and keep the user's files.
class TerminationRequests : public QObject {
  Q_OBJECT

 public:
  explicit TerminationRequests(QObject* parent = nullptr);
  ~TerminationRequests() override;

 signals:
  void requested();

 private:
#ifdef Q_OS_UNIX
  void readRequest();
  QSocketNotifier* notifier_ = nullptr;
#endif
};
