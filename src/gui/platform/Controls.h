#pragma once
// Windows declare their controls as rows, like the control tables they are
// drawn from: the member that receives the control, its name (and index for a
// control array), its caption, its place and size in twips inside its parent,
// and its look. The kind of control follows from the member's type:
//   QLabel          label (a caption, or a picture when the row has none)
//   ClickLabel      label or picture that answers a click while enabled
//   QPushButton     command button
//   QLineEdit       text box
//   QListWidget     list box
//   QComboBox       combo box
//   QRadioButton    option button
//   QCheckBox       check box
//   QFrame          frame (the Line style makes it a line)
//
// What assistive tools read is set here once: a control with a caption keeps
// the caption as its accessible name and carries its name as its accessible
// description; a control with no text of its own carries its name as its
// accessible name.

#include "gui/platform/Forms.h"

#include <QRgb>
#include <initializer_list>

class QCheckBox;
class QComboBox;
class QFrame;
class QLineEdit;
class QListWidget;
class QRadioButton;

namespace tv {

// Styles of a row, to be or-ed.
enum Style : unsigned {
    Bold = 1u << 0,
    Disabled = 1u << 1,
    Hidden = 1u << 2,
    ReadOnly = 1u << 3,
    AlignRight = 1u << 4,
    AlignCentre = 1u << 5,
    WordWrap = 1u << 6,
    QuestionPointer = 1u << 7,   // the arrow-with-question-mark pointer
    DefaultButton = 1u << 8,     // Enter presses it (a QPushButton)
    CancelButton = 1u << 9,      // Esc presses it (a QPushButton)
    Checked = 1u << 10,          // option button or check box starts set
    Bordered = 1u << 11,         // a label or picture with a fixed single border
    Line = 1u << 12,             // a QFrame row drawn as a line
    AlignTop = 1u << 13,         // a label's text from its top edge
    PickOnly = 1u << 14,         // a combo box picked from, never typed in
    Underlined = 1u << 15,       // a label's text underlined (a link)
    NoStyle = 0,
};

struct Look {
    unsigned style = 0;
    const char *font = nullptr;   // nullptr: the window's font
    double points = 8.25;
    QRgb ink = 0;                 // text colour, when inked
    bool inked = false;
    QRgb paper = 0;               // background colour, when papered
    bool papered = false;

    constexpr Look(unsigned s = 0) : style(s) {}
    constexpr Look withFont(const char *family, double pts = 8.25) const
    {
        Look l = *this;
        l.font = family;
        l.points = pts;
        return l;
    }
    constexpr Look withInk(QRgb c) const
    {
        Look l = *this;
        l.ink = c;
        l.inked = true;
        return l;
    }
    constexpr Look withPaper(QRgb c) const
    {
        Look l = *this;
        l.paper = c;
        l.papered = true;
        return l;
    }
    constexpr Look operator|(unsigned s) const
    {
        Look l = *this;
        l.style |= s;
        return l;
    }
};

// A place and size in twips: left, top, width, height.
struct Twips {
    int left, top, width, height;
};

class ControlRow {
public:
    enum class Kind { Label, ClickLabel, Button, Box, List, Combo, Option, Check, Frame };

    // A control with a caption or a text: the member's type picks the kind.
    template <class W>
    ControlRow(W **t, const char *name, const char *caption, Twips at, Look look = {})
        : ControlRow(KindOf<W>::value, t, name, -1, caption, at, look) {}
    template <class W>
    ControlRow(W **t, const char *name, int index, const char *caption, Twips at, Look look = {})
        : ControlRow(KindOf<W>::value, t, name, index, caption, at, look) {}
    ControlRow(QListWidget **t, const char *name, Twips at, Look look = {})
        : ControlRow(Kind::List, t, name, -1, "", at, look) {}
    ControlRow(QListWidget **t, const char *name, int index, Twips at, Look look = {})
        : ControlRow(Kind::List, t, name, index, "", at, look) {}

    Kind kind;
    void *target;
    const char *name;
    int index;             // -1: not an array; else the name is "name(index)"
    const char *caption;   // UTF-8
    Twips at;
    Look look;

private:
    template <class W> struct KindOf;
    ControlRow(Kind k, void *t, const char *n, int i, const char *c, Twips a, Look l)
        : kind(k), target(t), name(n), index(i), caption(c), at(a), look(l) {}
};

template <> struct ControlRow::KindOf<QLabel> { static constexpr Kind value = Kind::Label; };
template <> struct ControlRow::KindOf<ClickLabel> { static constexpr Kind value = Kind::ClickLabel; };
template <> struct ControlRow::KindOf<QPushButton> { static constexpr Kind value = Kind::Button; };
template <> struct ControlRow::KindOf<QLineEdit> { static constexpr Kind value = Kind::Box; };
template <> struct ControlRow::KindOf<QComboBox> { static constexpr Kind value = Kind::Combo; };
template <> struct ControlRow::KindOf<QRadioButton> { static constexpr Kind value = Kind::Option; };
template <> struct ControlRow::KindOf<QCheckBox> { static constexpr Kind value = Kind::Check; };
template <> struct ControlRow::KindOf<QFrame> { static constexpr Kind value = Kind::Frame; };

// Creates the rows' controls as children of `parent`, in row order (which is
// also the tab order), and stores each in its member. Default and cancel
// buttons are handed to `form` when given; without a form a default button is
// the dialog's default (QPushButton::setDefault).
// A Line row runs from (left, top) over its width (a horizontal line, height
// 0) or its height (a vertical one, width 0).
void BuildControls(QWidget *parent, std::initializer_list<ControlRow> rows, Form *form = nullptr);

// The object name of a control array's element: "name(index)".
QString IndexedName(const char *name, int index);

// A font the program names, mapped to the nearest installed one (cached).
QFont ProgramFont(const char *family, double points, bool bold = false);
// The window font of the program's windows, "MS Sans Serif" 8.25.
QFont WindowFont();

// The colours every window draws with (tv::Form sets them): the platform's,
// except that a disabled control keeps its paper, so a disabled box stays a
// white box, and draws its text greyed, in GreyedText, which reads at least
// 4.5:1 against white paper and against the window's face.
constexpr QRgb GreyedText = qRgb(105, 105, 105);
QPalette ProgramPalette();

// Sets a text colour, or a background colour, of one control. The text
// colour is the control's while it is enabled; disabled, every control draws
// its text greyed, whatever its colour.
void SetInk(QWidget *w, QRgb colour);
void SetPaper(QWidget *w, QRgb colour);

// Sets a control's caption at run time and keeps what assistive tools read:
// a caption is read as the control's name, with the control's name as its
// description; a control left without text (a picture) is read by its name.
void SetCaption(QLabel *label, const QString &text);
void SetCaption(QAbstractButton *button, const QString &text);

} // namespace tv
