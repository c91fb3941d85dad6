#include "app/Main.h"

#include <QCoreApplication>
#include <QTimer>

#include "app/Form4.h"
#include "app/Forms.h"
#include "app/Module1.h"

void Main() {
  Module1::AppFolder = Module1::programFolder(QCoreApplication::applicationDirPath());
  Form4& splash = Forms::form4();
  splash.show();
  splash.Timer1->start();
}
