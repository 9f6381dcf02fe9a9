/*
 * Shows the program's messages as modal Qt boxes over the active window. Each box runs its own
 * event loop, so the caller waits until the user has closed it.
 */
#include "gui/platform/MessageBoxes.h"

#include "core/platform/Messages.h"

#include <QApplication>
#include <QMessageBox>

namespace tv {

namespace {

class BoxSink : public MessageSink {
public:
    void beep() override { QApplication::beep(); }
    void plainBox(const QString &title, const QString &text) override
    {
        QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, QApplication::activeWindow());
        box.exec();
    }
    void warningBox(const QString &title, const QString &text) override
    {
        QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, QApplication::activeWindow());
        box.exec();
    }
};

} // namespace

void InstallMessageBoxes()
{
    // Static, so the pointer handed over stays valid after this call returns.
    static BoxSink sink;
    SetDefaultMessageSink(&sink);
}

} // namespace tv
