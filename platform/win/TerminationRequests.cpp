#include "platform/TerminationRequests.h"

#include <QGuiApplication>
#include <QSessionManager>

// Windows asks every window whether the session may end
// (WM_QUERYENDSESSION), which Qt turns into commitDataRequest, and ends the
// process soon after: the request is answered at once, on this thread,
// before the question returns, so the user's files are saved in time.
TerminationRequests::TerminationRequests(QObject* parent) : QObject(parent) {
  auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
  if (!app) return;
  connect(
      app, &QGuiApplication::commitDataRequest, this, [this](QSessionManager&) { emit requested(); },
      Qt::DirectConnection);
}

TerminationRequests::~TerminationRequests() = default;
