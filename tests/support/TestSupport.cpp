#include "TestSupport.h"

#include "model/FlowsheetModel.h"
#include "platform/Forms.h"
#include "platform/InstallFolder.h"

#include <QCoreApplication>
#include <QFile>
#include <QMdiArea>

namespace tvtest {

MessageRecorder::MessageRecorder() { tv::SetMessageSink(this); }
MessageRecorder::~MessageRecorder() { tv::SetMessageSink(nullptr); }
void MessageRecorder::beep() { events << QStringLiteral("beep"); }
void MessageRecorder::plainBox(const QString &title, const QString &text)
{
    events << QStringLiteral("box:%1:%2").arg(title, text);
}
void MessageRecorder::warningBox(const QString &title, const QString &text)
{
    events << QStringLiteral("warning:%1:%2").arg(title, text);
}
QStringList MessageRecorder::warned(const QString &text)
{
    return {QStringLiteral("beep"), QStringLiteral("box:Tarvento:%1").arg(text)};
}
QStringList MessageRecorder::fileError()
{
    return {QStringLiteral("beep"), QStringLiteral("warning:Editor:File Error")};
}

TempInstallFolder::TempInstallFolder() { tv::SetInstallFolderForTests(dir_.path()); }
TempInstallFolder::~TempInstallFolder() { tv::SetInstallFolderForTests(QString()); }

void TempInstallFolder::write(const QString &name, const QByteArray &bytes) const
{
    QFile f(file(name));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        qFatal("cannot write fixture %s", qPrintable(name));
}

QByteArray TempInstallFolder::read(const QString &name) const
{
    QFile f(file(name));
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

FormAreaFixture::FormAreaFixture(QSize size) : area_(new QMdiArea)
{
    area_->resize(size);
    tv::SetFormArea(area_);
    area_->show();
}

FormAreaFixture::~FormAreaFixture()
{
    tv::CloseAllForms();
    tv::SetFormArea(nullptr);
    delete area_;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void FreshModel()
{
    tv::ClearModelForTests();
    tv::StartModel();
}

} // namespace tvtest
