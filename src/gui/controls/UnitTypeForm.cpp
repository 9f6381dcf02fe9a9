/*
 * Builds the window of one unit type from its catalogue entry, with a clickable picture for each
 * variant, and turns a click on a picture in view into variantPicked. The pictures lie below the
 * height the window is built with, so the window has to be made taller before a variant can be
 * picked. The functions at the end reach the windows by type number through UnitTypeWindows.
 */
#include "gui/controls/UnitTypeForm.h"

#include "core/editor/Diagram.h"
#include "gui/controls/Dependants.h"
#include "core/editor/UnitCatalogue.h"
#include "core/model/Codes.h"
#include "gui/platform/Controls.h"
#include "gui/platform/FitText.h"

#include <QPixmap>

namespace tv {

namespace {

const Look Sans = Look().withFont("MS Sans Serif", 8.25);
// Index 0 is a filler, so that variant i finds its name at index i.
const char *const PictureNames[MaxOutlets + 1] = {"", "Picture1", "Picture2", "Picture3", "Picture4", "Picture5"};

} // namespace

// The number is padded to two digits: type 7 becomes "frmUnit07".
UnitTypeForm::UnitTypeForm(int type)
    : Form(QStringLiteral("frmUnit%1").arg(type, 2, 10, QLatin1Char('0')), 5655,
           UnitTypeWindowInfo(type).insideHeight),
      type_(type)
{
    const UnitTypeInfo &info = UnitTypeWindowInfo(type);
    setWindowTitle(QStringLiteral("Processing Unit Type %1").arg(type, 2, 10, QLatin1Char('0')));
    setFont(ProgramFont("MS Sans Serif", 8.25));
    const int h = info.insideHeight;
    BuildControls(this, {
        {&Command1, "Command1", "Quit", {4560, 120, info.quitWidth, 375}, Sans | DefaultButton},
        {&Label1, "Label1", info.heading, {120, 240, 4215, 255}, (Sans | Bold).withInk(qRgb(0, 0, 192))},
        {&Label2, "Label2", info.description, {120, 600, 5415, info.descriptionHeight},
         (Sans | AlignCentre | WordWrap).withInk(qRgb(0, 128, 0))},
        {&Label3, "Label3", info.prompt, {info.promptLeft, h - 15, info.promptWidth, 255},
         (Sans | AlignCentre).withInk(qRgb(0, 0, 255))},
    }, this);
    Label2->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // The descriptions fill their labels in the design's font; a wider
    // stand-in font would cut off their last line.
    FitTextsToPlaces({{Label2}});
    FitTextsToPlaces({{Label1}, {Label3}, {Command1}});
    const int count = UnitVariantCount(type);
    for (int i = 1; i <= count; ++i) {
        // The top edge is 345 below the inside height: with h at 3000 a picture spans 3345 to
        // 4045, out of view until the window grows.
        BuildControls(this, {{&Picture.slot(i), PictureNames[i], "", {VariantPictureLeft(type, i), h + 345, 615, 700}}});
        Picture[i]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // The result is used without a test below, so the catalogue must hold a variant for every
        // number up to UnitVariantCount.
        const UnitVariant *v = FindUnitVariant(type, i);
        // The window holds its drawings; a missing file leaves the box empty.
        const QPixmap pm = ReadInstallPicture(QString::fromLatin1(v->file));
        if (!pm.isNull())
            Picture[i]->setPixmap(pm);
        // i is captured by value; each picture keeps its own number after the loop has moved on.
        OnEvent(Picture[i], &ClickLabel::clicked, this, [this, i] { clickPicture(i); });
    }
    OnEvent(Command1, &QPushButton::clicked, this, [this] { closeForm(); });
    JoinEditorDependants(this);
}

bool UnitTypeForm::pictureInView(int i) const
{
    // Slots beyond the type's variant count were not filled by the constructor, so the range test
    // must come before Picture is indexed.
    if (i < 1 || i > UnitVariantCount(type_))
        return false;
    // The whole picture has to lie inside; one cut off by the window's edge counts as out of view.
    return rect().contains(Picture[i]->geometry());
}

void UnitTypeForm::clickPicture(int i)
{
    if (!pictureInView(i))
        return;
    if (const UnitVariant *v = FindUnitVariant(type_, i))
        emit variantPicked(*v);
}

UnitTypeForm *UnitTypeWindow(int type)
{
    return UnitTypeWindows::form<UnitTypeForm>(type);
}

UnitTypeForm *ExistingUnitTypeWindow(int type)
{
    return UnitTypeWindows::existing<UnitTypeForm>(type);
}

void ShowUnitTypeForm(const QString &caption)
{
    const int type = UnitTypeFormOfCaption(caption);
    if (type < 1)
        return;
    if (UnitTypeForm *w = UnitTypeWindow(type))
        w->showForm();
}

} // namespace tv
