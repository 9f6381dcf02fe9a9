#include "gui/help/HelpForms.h"

#include "gui/platform/Controls.h"
#include "gui/platform/FitText.h"
#include "core/platform/InstallFolder.h"
#include "gui/platform/Twips.h"

#include <QImageReader>
#include <QListWidget>
#include <QPixmap>

#include <string>

namespace tv {

namespace {

constexpr QRgb HelpGreen = qRgb(0, 128, 0);
constexpr QRgb LinkBlue = qRgb(0, 0, 192);

// What every help window shares: its caption, the program's font for
// buttons, and the highlighted-text colour of the palette as background.
void helpLook(Form *f, const char *caption)
{
    f->setWindowTitle(QString::fromUtf8(caption));
    f->setFont(WindowFont());
    QPalette p = f->palette();
    p.setColor(QPalette::Window, p.color(QPalette::HighlightedText));
    f->setPalette(p);
    f->setAutoFillBackground(true);
    f->setCloseBox(true);
}

bool isPage(int page)
{
    return page >= 0 && page < HelpChainPageCount && page < HelpPageCount();
}

std::string joinedLines(const std::vector<const char *> &lines)
{
    std::string text;
    for (const char *line : lines) {
        if (!text.empty())
            text += '\n';
        text += line;
    }
    return text;
}

} // namespace

void ShowHelpContents()
{
    form<frmHelpContents>()->showForm();
}

HelpPageForm *ShowHelpPage(int page)
{
    if (!isPage(page))
        return nullptr;
    HelpPageForm *p = HelpPageWindows::form<HelpPageForm>(page);
    p->showForm();
    return p;
}

HelpPageForm *ExistingHelpPage(int page)
{
    if (!isPage(page))
        return nullptr;
    return HelpPageWindows::existing<HelpPageForm>(page);
}

void ShowHelpTopic(int topic)
{
    if (topic == UnitTypeHelpTopic)
        form<frmHelp05>()->showForm();
    else
        ShowHelpPage(FirstPageOf(topic));
}

// ---- Contents

frmHelpContents::frmHelpContents() : Form(QStringLiteral("frmHelpContents"), 5895, 4935)
{
    helpLook(this, "Help Contents");
    BuildControls(this,
                  {{&Label1[0], "Label1", 0, "Help Topics", {120, 120, 5655, 375},
                    Look(Bold | AlignCentre).withFont("MS Sans Serif", 12).withInk(HelpGreen)}},
                  this);
    std::vector<TextPlace> links;
    for (int i = 1; i <= HelpTopicCount; ++i) {
        BuildControls(this,
                      {{&Label1[i], "Label1", i, HelpTopicAt(i).link, {120, 600 + 360 * (i - 1), 5655, 375},
                        Look(QuestionPointer | Underlined).withFont("MS Sans Serif", 12).withInk(LinkBlue)}},
                      this);
        links.push_back({Label1[i]});
    }
    BuildControls(this, {{&cmdQuit, "cmdQuit", "Quit", {2280, 4320, 1335, 495}, Look(DefaultButton)}}, this);
    FitTextsToPlaces(links);
    FitTextsToPlaces({{Label1[0]}, {cmdQuit}});

    for (int i = 0; i <= HelpTopicCount; ++i)
        OnEvent(Label1[i], &ClickLabel::clicked, this, [this, i] { labelClick(i); });
    OnEvent(cmdQuit, &QPushButton::clicked, this, [this] { closeForm(); });
}

void frmHelpContents::labelClick(int index)
{
    closeForm();
    // The heading closes the contents and shows nothing.
    if (index >= 1 && index <= HelpTopicCount)
        ShowHelpTopic(index);
}

// ---- Pages of the chains

HelpPageForm::HelpPageForm(int page)
    : Form(QString::fromLatin1(HelpPages().at(page).name), HelpPageWidth, HelpPages().at(page).clientHeight),
      page_(page)
{
    const HelpPageRow &s = pageRow();
    helpLook(this, s.caption);

    Look textLook = Look(WordWrap).withFont("MS Sans Serif", 9.75);
    if (s.ink == HelpInk::Green)
        textLook = textLook.withInk(HelpGreen);
    const std::string text = joinedLines(s.lines);
    BuildControls(this, {{&Text, s.textLabel, text.c_str(), {HelpTextLeft, HelpTextTop, s.textWidth, s.textHeight},
                          textLook}});
    Text->setTextFormat(Qt::PlainText);
    Text->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // The pictures are compiled in; a program built without them shows
    // the places empty at their sizes.
    for (int i = 0; i < static_cast<int>(s.pictures.size()); ++i) {
        const HelpPicturePlace &pic = s.pictures[i];
        QLabel **slot = QByteArray(pic.name) == "Image2" ? &Image2 : &Image1;
        BuildControls(this, {{slot, pic.name, "", {pic.left, pic.top, pic.width, pic.height}}});
        const QPixmap picture(HelpPictureResource(s, i));
        if (!picture.isNull()) {
            (*slot)->setPixmap(picture);
            (*slot)->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        }
    }

    const int top = s.clientHeight - PageButtonRise;
    std::vector<TextPlace> buttons;
    for (const PageButtonPlace &b : PageButtonsOf(ChainPlaceOf(page))) {
        QPushButton **slot = b.button == PageButton::Prev ? &cmdPrev : b.button == PageButton::Next ? &cmdNext : &cmdQuit;
        BuildControls(this,
                      {{slot, b.name, b.caption, {b.left, top, PageButtonWidth, PageButtonHeight},
                        Look(b.isDefault ? DefaultButton : NoStyle)}},
                      this);
        buttons.push_back({*slot});
    }
    FitTextsToPlaces({{Text}});
    FitTextsToPlaces(buttons);

    if (cmdPrev)
        OnEvent(cmdPrev, &QPushButton::clicked, this, [this] { goTo(PreviousPage(page_)); });
    if (cmdNext)
        OnEvent(cmdNext, &QPushButton::clicked, this, [this] { goTo(NextPage(page_)); });
    OnEvent(cmdQuit, &QPushButton::clicked, this, [this] {
        closeForm();
        ShowHelpContents();
    });
}

const HelpPageRow &HelpPageForm::pageRow() const
{
    return HelpPages().at(page_);
}

void HelpPageForm::goTo(int toPage)
{
    closeForm();
    ShowHelpPage(toPage);
}

// ---- Unit type help

frmHelp05::frmHelp05() : Form(QStringLiteral("frmHelp05"), 5175, 6135)
{
    helpLook(this, HelpTopicAt(UnitTypeHelpTopic).caption);
    const Look green = Look().withInk(HelpGreen);
    BuildControls(this,
                  {{&Label1, "Label1", 1, "The following types of processing units are available:",
                    {120, 120, 4935, 255}, green.withFont("MS Sans Serif", 9.75)},
                   {&List1, "List1", {120, 480, 4935, 4350}, green},
                   {&Label2, "Label2", 0, "n.p.s. = non-process stream", {240, 5040, 2055, 255}, green},
                   {&Cmd1, "Cmd1", "Selected unit type description and required data", {120, 5640, 3855, 375}},
                   {&cmdQuit, "cmdQuit", "Quit", {4080, 5640, 975, 375}, Look(DefaultButton)},
                   {&Image1, "Image1", "", {5160, 120, 0, 0}}},
                  this);
    List1->setSortingEnabled(false);
    List1->setSelectionMode(QAbstractItemView::SingleSelection);
    for (int n = 1; n <= UnitTypeHelpEntryCount; ++n)
        List1->addItem(QString::fromUtf8(UnitTypeHelpEntryAt(n).text));
    FitTextsToPlaces({{Label1}});
    FitTextsToPlaces({{List1}});
    FitTextsToPlaces({{Label2}});
    FitTextsToPlaces({{Cmd1}, {cmdQuit}});

    OnEvent(Cmd1, &QPushButton::clicked, this, [this] { showSelectedPicture(); });
    // A double click, not an activation: Enter in the list is left to the
    // default button.
    OnEvent(List1, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem *item) {
        if (item)
            List1->setCurrentItem(item);
        showSelectedPicture();
    });
    OnEvent(cmdQuit, &QPushButton::clicked, this, [this] {
        closeForm();
        ShowHelpContents();
    });
}

void frmHelp05::showSelectedPicture()
{
    const QList<QListWidgetItem *> selected = List1->selectedItems();
    const int entry = UnitTypeHelpEntryOf(selected.isEmpty() ? QString() : selected.first()->text());
    if (entry == 0)
        return;
    // Read afresh at each request. A picture that is missing or unreadable
    // leaves the place empty; the page has no message to show.
    QImageReader reader(InstallPath(UnitTypeHelpPictureFile(entry)));
    const QImage picture = reader.read();
    if (picture.isNull()) {
        Image1->clear();
        Image1->resize(0, 0);
    } else {
        Image1->setPixmap(QPixmap::fromImage(picture));
        Image1->resize(picture.size());
    }
    setWindowWidthTwips(UnitTypeHelpWindowWidth);
    setWindowHeightTwips(UnitTypeHelpEntryAt(entry).windowHeight);
}

} // namespace tv
