#include "core/platform/Messages.h"

#include <QtGlobal>

namespace tv {

namespace {

// Until the program installs its boxes (or a test its recorder), a message
// only goes to the log: core code never blocks on a box.
class LogSink : public MessageSink {
public:
    void beep() override {}
    void plainBox(const QString &title, const QString &text) override
    {
        qWarning("%s: %s", qPrintable(title), qPrintable(text));
    }
    void warningBox(const QString &title, const QString &text) override { plainBox(title, text); }
};

LogSink logSink;
MessageSink *defaultSink = &logSink;
MessageSink *currentSink = &logSink;

} // namespace

void SetDefaultMessageSink(MessageSink *sink)
{
    const bool wasDefault = currentSink == defaultSink;
    defaultSink = sink ? sink : &logSink;
    if (wasDefault)
        currentSink = defaultSink;
}

void SetMessageSink(MessageSink *sink)
{
    currentSink = sink ? sink : defaultSink;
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
