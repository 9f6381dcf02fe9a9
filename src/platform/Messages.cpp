#include "platform/Messages.h"

#include <QApplication>
#include <QMessageBox>

namespace tv {

namespace {

QWidget *boxParent()
{
    QWidget *w = QApplication::activeWindow();
    return w;
}

class RealSink : public MessageSink {
public:
    void beep() override { QApplication::beep(); }
    void plainBox(const QString &title, const QString &text) override
    {
        QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, boxParent());
        box.exec();
    }
    void warningBox(const QString &title, const QString &text) override
    {
        QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, boxParent());
        box.exec();
    }
};

RealSink realSink;
MessageSink *currentSink = &realSink;

} // namespace

void SetMessageSink(MessageSink *sink)
{
    currentSink = sink ? sink : &realSink;
}

void Beep()
{
    currentSink->beep();
}

void WarnUser(const QString &text)
{
    currentSink->beep();
    currentSink->plainBox(QString::fromLatin1(AppTitle), text);
}

void ReportFileError()
{
    currentSink->beep();
    currentSink->warningBox(QStringLiteral("Editor"), QStringLiteral("File Error"));
}

void ShowNotice(const QString &text)
{
    currentSink->plainBox(QString::fromLatin1(AppTitle), text);
}

} // namespace tv
