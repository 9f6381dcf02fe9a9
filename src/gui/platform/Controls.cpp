#include "gui/platform/Controls.h"

#include "gui/platform/Twips.h"

#include <QCheckBox>
#include <QAbstractItemView>
#include <QComboBox>
#include <QFrame>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <utility>
#include <vector>

namespace tv {

namespace {

Qt::Alignment alignmentOf(unsigned style)
{
    const Qt::Alignment vertical = style & AlignTop ? Qt::AlignTop : Qt::AlignVCenter;
    if (style & AlignRight)
        return Qt::AlignRight | vertical;
    if (style & AlignCentre)
        return Qt::AlignHCenter | vertical;
    return Qt::AlignLeft | vertical;
}

// What assistive tools read of a control that shows `text`: a control with
// text is read by it (Qt reads the text when no accessible name is set) and
// described by its name; one without is read by its name.
void describe(QWidget *w, const QString &text)
{
    // Each change tells the accessibility layer: only changes are made.
    const QString name = text.isEmpty() ? w->objectName() : QString();
    const QString description = text.isEmpty() ? QString() : w->objectName();
    if (w->accessibleName() != name)
        w->setAccessibleName(name);
    if (w->accessibleDescription() != description)
        w->setAccessibleDescription(description);
}

// The roles a text colour takes in each kind of control: only those the
// control draws its text with.
QVector<QPalette::ColorRole> inkRoles(const QWidget *w)
{
    if (qobject_cast<const QComboBox *>(w))
        return {QPalette::Text, QPalette::ButtonText};
    if (qobject_cast<const QLineEdit *>(w) || qobject_cast<const QAbstractItemView *>(w))
        return {QPalette::Text};
    if (qobject_cast<const QPushButton *>(w))
        return {QPalette::ButtonText};
    if (qobject_cast<const QAbstractButton *>(w))
        return {QPalette::WindowText, QPalette::ButtonText};
    return {QPalette::WindowText};
}

// Palettes with only the roles a colour sets; the rest comes from the parent.
// Shared by every control of that colour and kind. The colour is the text's
// while the control is enabled; disabled, it draws its text in the window's
// greyed colour (ProgramPalette), so that the user sees what may be used,
// whatever the control's colour.
const QPalette &inkPalette(QRgb colour, const QVector<QPalette::ColorRole> &roles)
{
    static QHash<QPair<QRgb, int>, QPalette> cache;
    int mask = 0;
    for (QPalette::ColorRole role : roles)
        mask |= 1 << role;
    const QPair<QRgb, int> key(colour, mask);
    auto it = cache.find(key);
    if (it == cache.end()) {
        QPalette p;
        p.setResolveMask(0);
        const QColor c(colour);
        for (QPalette::ColorRole role : roles) {
            p.setColor(QPalette::Active, role, c);
            p.setColor(QPalette::Inactive, role, c);
        }
        it = cache.insert(key, p);
    }
    return *it;
}

const QPalette &paperPalette(QRgb colour)
{
    static QHash<QRgb, QPalette> cache;
    auto it = cache.find(colour);
    if (it == cache.end()) {
        QPalette p;
        p.setResolveMask(0);
        const QColor c(colour);
        for (QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button})
            p.setColor(role, c);
        it = cache.insert(colour, p);
    }
    return *it;
}

QWidget *create(const ControlRow &row, QWidget *parent, const QString &caption)
{
    const unsigned style = row.look.style;
    switch (row.kind) {
    case ControlRow::Kind::Label:
    case ControlRow::Kind::ClickLabel: {
        QLabel *l = row.kind == ControlRow::Kind::ClickLabel ? new ClickLabel(parent) : new QLabel(parent);
        l->setText(caption);
        l->setAlignment(alignmentOf(style));
        l->setWordWrap(style & WordWrap);
        if (style & Bordered)
            l->setFrameStyle(QFrame::Box | QFrame::Plain);
        if (style & QuestionPointer)
            l->setCursor(Qt::WhatsThisCursor);
        *static_cast<QLabel **>(row.target) = l;
        return l;
    }
    case ControlRow::Kind::Button: {
        auto *b = new QPushButton(caption, parent);
        *static_cast<QPushButton **>(row.target) = b;
        return b;
    }
    case ControlRow::Kind::Box: {
        auto *e = new QLineEdit(caption, parent);
        e->setAlignment(alignmentOf(style));
        e->setReadOnly(style & ReadOnly);
        *static_cast<QLineEdit **>(row.target) = e;
        return e;
    }
    case ControlRow::Kind::List: {
        auto *l = new QListWidget(parent);
        *static_cast<QListWidget **>(row.target) = l;
        return l;
    }
    case ControlRow::Kind::Combo: {
        // A combo box the user types in (unless it is only picked from):
        // its list never takes in what is typed, and nothing typed is
        // completed from the list.
        auto *c = new QComboBox(parent);
        c->setInsertPolicy(QComboBox::NoInsert);
        if (!(style & PickOnly)) {
            c->setEditable(true);
            c->setCompleter(nullptr);
            c->setEditText(caption);
        }
        *static_cast<QComboBox **>(row.target) = c;
        return c;
    }
    case ControlRow::Kind::Option: {
        auto *o = new QRadioButton(caption, parent);
        o->setChecked(style & Checked);
        *static_cast<QRadioButton **>(row.target) = o;
        return o;
    }
    case ControlRow::Kind::Check: {
        auto *c = new QCheckBox(caption, parent);
        c->setChecked(style & Checked);
        *static_cast<QCheckBox **>(row.target) = c;
        return c;
    }
    case ControlRow::Kind::Frame: {
        auto *f = new QFrame(parent);
        if (style & Line) {
            f->setFrameStyle((row.at.height <= row.at.width ? QFrame::HLine : QFrame::VLine) | QFrame::Plain);
            f->setLineWidth(1);
        } else {
            f->setFrameStyle(QFrame::Box | QFrame::Plain);
        }
        *static_cast<QFrame **>(row.target) = f;
        return f;
    }
    }
    return nullptr;
}

} // namespace

QString IndexedName(const char *name, int index)
{
    // Built in one allocation: every control of a window asks for its name.
    const QLatin1StringView base(name);
    if (index < 0)
        return QString(base);
    char16_t digits[12];
    int count = 0;
    unsigned v = unsigned(index);
    do {
        digits[count++] = char16_t(u'0' + v % 10);
        v /= 10;
    } while (v);
    QString n;
    n.reserve(base.size() + count + 2);
    n.append(base);
    n.append(u'(');
    while (count)
        n.append(QChar(digits[--count]));
    n.append(u')');
    return n;
}

QFont ProgramFont(const char *family, double points, bool bold)
{
    struct Key {
        QByteArray family;
        double points;
        bool bold;
    };
    // Few fonts, looked up for every control: a short list beats hashing.
    static std::vector<std::pair<Key, QFont>> cache;
    for (const auto &entry : cache)
        if (entry.first.points == points && entry.first.bold == bold && entry.first.family == family)
            return entry.second;
    cache.emplace_back(Key{QByteArray(family), points, bold}, NamedFont(QString::fromLatin1(family), points, bold));
    return cache.back().second;
}

QFont WindowFont()
{
    return ProgramFont("MS Sans Serif", 8.25);
}

QPalette ProgramPalette()
{
    static const QPalette palette = [] {
        QPalette p;   // the platform's
        for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            p.setColor(QPalette::Disabled, role, QColor(GreyedText));
        p.setColor(QPalette::Disabled, QPalette::Base, p.color(QPalette::Active, QPalette::Base));
        return p;
    }();
    return palette;
}

namespace {

// A control without colours of its own takes the shared palette; one that has
// some keeps them and gets the shared palette's roles on top.
void applyColours(QWidget *w, const QPalette &shared)
{
    if (!w->testAttribute(Qt::WA_SetPalette)) {
        w->setPalette(shared);
        return;
    }
    const QPalette own = w->palette();
    QPalette p = shared.resolve(own);
    p.setResolveMask(shared.resolveMask() | own.resolveMask());
    w->setPalette(p);
}

} // namespace

void SetInk(QWidget *w, QRgb colour)
{
    applyColours(w, inkPalette(colour, inkRoles(w)));
    // An editable combo box draws its text in its line edit.
    if (auto *c = qobject_cast<QComboBox *>(w))
        if (QLineEdit *e = c->lineEdit())
            applyColours(e, inkPalette(colour, inkRoles(e)));
}

void SetPaper(QWidget *w, QRgb colour)
{
    applyColours(w, paperPalette(colour));
    w->setAutoFillBackground(true);
}

void SetCaption(QLabel *label, const QString &text)
{
    label->setText(text);
    describe(label, text);
}

void SetCaption(QAbstractButton *button, const QString &text)
{
    button->setText(text);
    describe(button, text);
}

void BuildControls(QWidget *parent, std::initializer_list<ControlRow> rows, Form *form)
{
    QWidget *previous = nullptr;
    for (const ControlRow &row : rows) {
        const QString caption = QString::fromUtf8(row.caption);
        QWidget *w = create(row, parent, caption);
        w->setObjectName(IndexedName(row.name, row.index));
        const Look &look = row.look;
        if (look.font) {
            // A control in its window's font inherits it.
            QFont f = ProgramFont(look.font, look.points, look.style & Bold);
            if (look.style & Underlined)
                f.setUnderline(true);
            if (!(f == parent->font()))
                w->setFont(f);
        } else if (look.style & (Bold | Underlined)) {
            QFont f = parent->font();
            if (look.style & Bold)
                f.setBold(true);
            if (look.style & Underlined)
                f.setUnderline(true);
            w->setFont(f);
        }
        if (look.inked)
            SetInk(w, look.ink);
        if (look.papered)
            SetPaper(w, look.paper);
        if ((look.style & Line) && row.kind == ControlRow::Kind::Frame) {
            // A line one pixel wide centred on its twips, its ends where the
            // twips put them.
            const int x0 = TwipsToPx(row.at.left);
            const int y0 = TwipsToPx(row.at.top);
            if (row.at.height <= row.at.width)
                w->setGeometry(x0, y0 - 1, TwipsToPx(row.at.left + row.at.width) - x0, 3);
            else
                w->setGeometry(x0 - 1, y0, 3, TwipsToPx(row.at.top + row.at.height) - y0);
        } else {
            PlaceTwips(w, row.at.left, row.at.top, row.at.width, row.at.height);
        }
        // Captioned kinds are read by their caption; boxes, lists, combo
        // boxes, frames and pictures by their name.
        const bool captioned = row.kind == ControlRow::Kind::Label || row.kind == ControlRow::Kind::ClickLabel ||
                               row.kind == ControlRow::Kind::Button || row.kind == ControlRow::Kind::Option ||
                               row.kind == ControlRow::Kind::Check;
        describe(w, captioned ? caption : QString());
        if (look.style & Disabled)
            w->setEnabled(false);
        if (look.style & Hidden)
            w->hide();
        if (auto *b = qobject_cast<QPushButton *>(w)) {
            // A window of the runtime gives Enter to its default button
            // itself; a dialog keeps Qt's way.
            if (form)
                b->setAutoDefault(false);
            if (look.style & DefaultButton) {
                if (form)
                    form->setDefaultButton(b);
                else
                    b->setDefault(true);
            }
            if ((look.style & CancelButton) && form)
                form->setCancelButton(b);
        }
        if (w->focusPolicy() != Qt::NoFocus) {
            if (previous)
                QWidget::setTabOrder(previous, w);
            previous = w;
        }
    }
}

} // namespace tv
