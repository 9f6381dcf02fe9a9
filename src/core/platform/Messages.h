#pragma once
// Every message box and beep of the program goes through one seam, so tests
// can record them instead of showing a box that waits for a person.

#include <QString>

namespace tv {

constexpr const char *AppTitle = "Tarvento";

class MessageSink {
public:
    virtual ~MessageSink() = default;
    virtual void beep() = 0;
    // A modal box with an OK button only, no icon, under `title`.
    virtual void plainBox(const QString &title, const QString &text) = 0;
    // A modal box with the warning icon.
    virtual void warningBox(const QString &title, const QString &text) = 0;
};

// The sink used when none is installed: the program's real boxes once it has
// installed them, else the log.
void SetDefaultMessageSink(MessageSink *sink);
// Installs a sink (tests); nullptr goes back to the default one.
void SetMessageSink(MessageSink *sink);

// The system beep.
void Beep();
// Beep, then "text" in a box with OK only, no icon, titled "Tarvento".
void WarnUser(const QString &text);
// Beep, then "File Error" with the warning icon, titled "Editor".
void ReportFileError();
// A notice in the WarnUser box without the beep.
void ShowNotice(const QString &text);

} // namespace tv
