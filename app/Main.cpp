#include "app/Main.h"

#include <QCoreApplication>
#include <QFile>
#include <QTimer>

#include "app/Form1.h"
#include "app/Form4.h"
#include "app/Forms.h"
#include "app/Module1.h"
#include "platform/EndProgram.h"

void EndOnRequest() {
  if (Forms::form1Shown()) {
    Forms::form1().close();
    return;
  }
  QFile::remove(Form4::CorpusTempFile());
  endProgram();
}

void Main() {
  Module1::AppFolder = Module1::programFolder(QCoreApplication::applicationDirPath());
  Form4& splash = Forms::form4();
  splash.show();
  splash.Timer1->start();
}
