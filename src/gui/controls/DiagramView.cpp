#include "gui/controls/DiagramView.h"

#include "gui/platform/Controls.h"
#include "core/platform/InstallFolder.h"
#include "gui/platform/Twips.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QHash>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>

namespace tv {

namespace {

constexpr QRgb White = qRgb(255, 255, 255);
constexpr QRgb Magenta = qRgb(192, 0, 192);
constexpr QRgb Orange = qRgb(255, 128, 0);
constexpr QRgb PaleYellow = qRgb(255, 255, 128);
constexpr QRgb DarkBlue = qRgb(0, 0, 192);
// The system's application-workspace colour.
constexpr QRgb Workspace = qRgb(171, 171, 171);

// The diagram's labels take their colours from the frame's palette: each
// label names the roles it draws its text and its background with, so none
// needs a palette of its own; a label's own role is the magenta one. The
// frame's caption has a role of its own.
constexpr QPalette::ColorRole CaptionInk = QPalette::Link;
constexpr QPalette::ColorRole MagentaInk = QPalette::WindowText;
constexpr QPalette::ColorRole OrangeInk = QPalette::ButtonText;
constexpr QPalette::ColorRole YellowPaper = QPalette::AlternateBase;

// The frame's palette, shared by every diagram. Disabled labels keep their
// colours, so their captions stay readable.
const QPalette &framePalette()
{
    static const QPalette p = [] {
        QPalette f;
        for (QPalette::ColorRole paper : {QPalette::Window, QPalette::Base, QPalette::Button})
            f.setColor(paper, QColor(White));
        f.setColor(YellowPaper, QColor(PaleYellow));
        f.setColor(MagentaInk, QColor(Magenta));
        f.setColor(OrangeInk, QColor(Orange));
        f.setColor(CaptionInk, QColor(DarkBlue));
        // A disabled label keeps its paper and greys its caption, so the
        // labels that take a click stand out.
        for (QPalette::ColorRole ink : {MagentaInk, OrangeInk, CaptionInk})
            f.setColor(QPalette::Disabled, ink, QColor(GreyedText));
        return f;
    }();
    return p;
}

// Most labels are in the Terminal font, which the frame carries for them;
// the others are in the window font.
QFont terminalFont() { return ProgramFont("Terminal", 6, true); }
QFont sansFont() { return ProgramFont("MS Sans Serif", 8.25); }

enum class Ink { Magenta, Orange };
enum class Paper { White, Yellow };
enum class Face { Terminal, Sans };

void tint(QLabel *l, Ink ink, Paper paper, Face face)
{
    if (ink == Ink::Orange)
        l->setForegroundRole(OrangeInk);
    if (paper == Paper::Yellow)
        l->setBackgroundRole(YellowPaper);
    l->setAutoFillBackground(true);
    if (face == Face::Sans)
        l->setFont(sansFont());
}

} // namespace

QPixmap ReadInstallPicture(const QString &file)
{
    if (file.isEmpty())
        return QPixmap();
    // The diagrams show a few pictures many times: each file is decoded once,
    // and again when it has changed.
    static InstallFileCache<QPixmap> decoded;
    static const bool clearedAtExit = [] {
        // Pictures go with the application, not after it.
        qAddPostRoutine([] { decoded.clear(); });
        return true;
    }();
    Q_UNUSED(clearedAtExit);
    return decoded.get(file, [](const QString &path) { return QPixmap::fromImage(QImageReader(path).read()); });
}

DiagramView::DiagramView(QWidget *parent)
    : QFrame(parent), title_(QStringLiteral("BLOCK FLOW DIAGRAM")), captionFont_(ProgramFont("MS Sans Serif", 8.25, true))
{
    setObjectName(QStringLiteral("Frame1"));
    setAccessibleName(title_);
    setAccessibleDescription(QStringLiteral("Frame1"));
    setFont(terminalFont());
    setPalette(framePalette());
    setForegroundRole(CaptionInk);
    setAutoFillBackground(true);
    PlaceTwips(this, 120, 600, 10470, 2055);

    BuildControls(this, {{&Line1, "Line1", "", {0, 1680, 10440, 15}, Look(Line).withInk(Workspace)}});
    for (int u = 1; u <= MaxUnits; ++u) {
        const int x = UnitColumnTwips * (u - 1);
        BuildControls(this, {
            {&Images.slot(u), "Images", u, "", {630 + x, 540, 615, 735}, Look(Disabled)},
            {&Labels.slot(u), "Labels", u, "", {760 + x, 760, 245, 230}, Look(AlignCentre | Hidden | Disabled)},
            {&LblUType.slot(u), "LblUType", u, "", {760 + x, 1750, 255, 255},
             Look(AlignCentre | Hidden | QuestionPointer)},
        });
        tint(Labels[u], Ink::Orange, Paper::Yellow, Face::Sans);
        tint(LblUType[u], Ink::Magenta, Paper::White, Face::Sans);
        for (int r = 1; r <= SlotsPerUnit; ++r) {
            const int i = StreamLabelIndex(u, r);
            const int y = 520 + 135 * (r - 1);
            BuildControls(this, {
                {&LblF.slot(i), "LblF", i, "", {430 + x, y, 175, 135}, Look(AlignRight | Disabled)},
                {&LblP.slot(i), "LblP", i, "", {1190 + x, y, 175, 135}, Look(Disabled)},
            });
            tint(LblF[i], Ink::Magenta, Paper::White, Face::Terminal);
            tint(LblP[i], Ink::Orange, Paper::White, Face::Terminal);
        }
    }
    BuildControls(this, {
        {&ImgFeed, "ImgFeed", "", {25, 275, 135, 1215}, Look(Disabled)},
        {&LblFeed, "LblFeed", "F", {50, 790, 90, 135}, Look(AlignCentre | Hidden | Disabled)},
        {&LblFType, "LblFType", "0", {30, 1750, 120, 255}, Look(Hidden)},
        {&ImgProd, "ImgProd", "", {ProductPictureLeft(MaxUnits), 275, 135, 1215}, Look(Hidden | Disabled)},
        {&LblProd, "LblProd", "P", {ProductLetterLeft(MaxUnits), 790, 90, 135}, Look(Hidden | Disabled)},
        {&LblPType, "LblPType", "0", {ProductTypeLeft(MaxUnits), 1750, 120, 255}, Look(Hidden)},
    });
    tint(LblFeed, Ink::Orange, Paper::Yellow, Face::Terminal);
    tint(LblFType, Ink::Magenta, Paper::White, Face::Sans);
    tint(LblProd, Ink::Orange, Paper::Yellow, Face::Terminal);
    tint(LblPType, Ink::Magenta, Paper::White, Face::Sans);
    for (int r = 1; r <= BlockRows; ++r) {
        const int y = 250 + 135 * (r - 1);
        BuildControls(this, {
            {&LblFP.slot(r), "LblFP", r, "", {220, y, 175, 135}, Look(Disabled)},
            {&LblPF.slot(r), "LblPF", r, "", {ProductLabelsLeft(MaxUnits), y, 175, 135}, Look(AlignRight | Disabled)},
        });
        tint(LblFP[r], Ink::Orange, Paper::White, Face::Terminal);
        tint(LblPF[r], Ink::Magenta, Paper::White, Face::Terminal);
    }

    // Pictures stand at the top left of their boxes, as drawn, and keep their
    // colours while disabled.
    auto picture = [this](QLabel *l) {
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        l->installEventFilter(this);
    };
    for (int u = 1; u <= MaxUnits; ++u)
        picture(Images[u]);
    picture(ImgFeed);
    picture(ImgProd);

    hide();
}

void DiagramView::showItem(QLabel *w, const DiagramItem &now, const DiagramItem &before, bool picture)
{
    if (picture) {
        if (now.picture != before.picture) {
            const QPixmap pm = ReadInstallPicture(now.picture);
            if (pm.isNull()) {
                w->clear();
                shown_.remove(w);
            } else {
                w->setPixmap(pm);
                shown_.insert(w, now.picture);
            }
        }
    } else if (now.caption != before.caption) {
        SetCaption(w, now.caption);
    }
    if (now.enabled != before.enabled)
        w->setEnabled(now.enabled);
    if (now.visible != before.visible)
        w->setVisible(now.visible);
}

void DiagramView::placeProductColumn(int units)
{
    const auto move = [](QWidget *w, int left) {
        const QRect g = w->geometry();
        w->move(TwipsToPx(left), g.top());
    };
    for (int r = 1; r <= BlockRows; ++r)
        move(LblPF[r], ProductLabelsLeft(units));
    move(ImgProd, ProductPictureLeft(units));
    move(LblProd, ProductLetterLeft(units));
    move(LblPType, ProductTypeLeft(units));
}

void DiagramView::showState()
{
    const DiagramState &s = state_;
    DiagramState &d = drawn_;
    for (int u = 1; u <= MaxUnits; ++u) {
        showItem(Images[u], s.Images(u), d.Images(u), true);
        showItem(Labels[u], s.Labels(u), d.Labels(u), false);
        showItem(LblUType[u], s.LblUType(u), d.LblUType(u), false);
    }
    for (int i = 1; i <= StreamLabelCount; ++i) {
        showItem(LblF[i], s.LblF(i), d.LblF(i), false);
        showItem(LblP[i], s.LblP(i), d.LblP(i), false);
    }
    showItem(ImgFeed, s.ImgFeed, d.ImgFeed, true);
    showItem(LblFeed, s.LblFeed, d.LblFeed, false);
    showItem(LblFType, s.LblFType, d.LblFType, false);
    showItem(ImgProd, s.ImgProd, d.ImgProd, true);
    showItem(LblProd, s.LblProd, d.LblProd, false);
    showItem(LblPType, s.LblPType, d.LblPType, false);
    for (int r = 1; r <= BlockRows; ++r) {
        showItem(LblFP[r], s.LblFP(r), d.LblFP(r), false);
        showItem(LblPF[r], s.LblPF(r), d.LblPF(r), false);
    }
    if (s.ProductColumnUnits != d.ProductColumnUnits)
        placeProductColumn(s.ProductColumnUnits);
    drawn_ = state_;
}

void DiagramView::resetState()
{
    state_.clear();
    showState();
}

// A white frame with a thin border and its caption at the top left, as a
// group box shows it; the style's own group box would tint the inside.
void DiagramView::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Window));
    const QFontMetrics fm(captionFont_);
    const int captionHeight = fm.height();
    p.setPen(QColor(160, 160, 160));
    p.drawRect(rect().adjusted(0, captionHeight / 2, -1, -1));
    const QRect caption(6, 0, fm.horizontalAdvance(title()) + 4, captionHeight);
    p.fillRect(caption, palette().color(QPalette::Window));
    p.setFont(captionFont_);
    p.setPen(palette().color(CaptionInk));
    p.drawText(caption, Qt::AlignCenter, title());
}

bool DiagramView::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Paint) {
        auto *l = qobject_cast<QLabel *>(watched);
        if (l && !l->isEnabled()) {
            const QPixmap pm = l->pixmap();
            if (!pm.isNull()) {
                QPainter p(l);
                p.drawPixmap(l->contentsRect().topLeft(), pm);
                return true;
            }
        }
    }
    return QFrame::eventFilter(watched, event);
}

} // namespace tv
