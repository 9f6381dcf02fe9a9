#pragma once
// Shared fixtures for the tests: a message recorder in place of the real boxes,
// a temporary install folder, and a clean model.

#include "platform/Messages.h"

#include <QSize>
#include <QStringList>
#include <QTemporaryDir>

class QMdiArea;

namespace tvtest {

// Records every beep and box as a line: "beep", "box:<title>:<text>",
// "warning:<title>:<text>". Installed for its lifetime.
class MessageRecorder : public tv::MessageSink {
public:
    MessageRecorder();
    ~MessageRecorder() override;
    void beep() override;
    void plainBox(const QString &title, const QString &text) override;
    void warningBox(const QString &title, const QString &text) override;

    QStringList events;
    void clear() { events.clear(); }
    // The events of one WarnUser(text).
    static QStringList warned(const QString &text);
    static QStringList fileError();
};

// A fresh temporary folder used as the install folder for its lifetime.
class TempInstallFolder {
public:
    TempInstallFolder();
    ~TempInstallFolder();
    QString path() const { return dir_.path(); }
    QString file(const QString &name) const { return dir_.filePath(name); }
    // Writes `bytes` to a file in the folder.
    void write(const QString &name, const QByteArray &bytes) const;
    QByteArray read(const QString &name) const;

private:
    QTemporaryDir dir_;
};

// A multiple-document area that windows open in for its lifetime. At its end
// every window is closed with its close handling and destroyed.
class FormAreaFixture {
public:
    explicit FormAreaFixture(QSize size = QSize(1200, 900));
    ~FormAreaFixture();
    QMdiArea *area() const { return area_; }

private:
    QMdiArea *area_;
};

// Model back to program start, then the main window's start-up.
void FreshModel();

} // namespace tvtest
