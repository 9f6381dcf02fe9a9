#pragma once
// The help windows: the contents, one window class per help page (all built
// by HelpPageForm from the page table) and the unit type help. Every move closes
// the window it starts from, then shows the next one.

#include "core/help/HelpContent.h"
#include "gui/platform/FormFamily.h"
#include "gui/platform/Forms.h"

class QListWidget;

namespace tv {

class frmHelpContents : public Form {
    Q_OBJECT
public:
    frmHelpContents();

    // Label1(0) is the heading, Label1(1) to Label1(10) the topic links.
    ClickLabel *Label1[HelpTopicCount + 1] = {};
    QPushButton *cmdQuit = nullptr;

private:
    void labelClick(int index);
};

// One help page of a chain, laid out from its row of the page table.
class HelpPageForm : public Form {
    Q_OBJECT
public:
    explicit HelpPageForm(int page);
    int page() const { return page_; }
    const HelpPageRow &pageRow() const;

    QLabel *Text = nullptr;   // the page's Label1 or Label2
    QLabel *Image1 = nullptr;
    QLabel *Image2 = nullptr;
    // Only the buttons of the page's place in its chain exist.
    QPushButton *cmdPrev = nullptr;
    QPushButton *cmdNext = nullptr;
    QPushButton *cmdQuit = nullptr;

private:
    void goTo(int toPage);
    int page_;
};

// Each page its own window class, so that each exists at most once.
template <int Page> class frmHelpPage : public HelpPageForm {
public:
    frmHelpPage() : HelpPageForm(Page) {}
};

constexpr int HelpChainPageCount = 36;
using frmHelp01 = frmHelpPage<0>;
using frmHelp02a = frmHelpPage<1>;
using frmHelp02b = frmHelpPage<2>;
using frmHelp02c = frmHelpPage<3>;
using frmHelp02d = frmHelpPage<4>;
using frmHelp02e = frmHelpPage<5>;
using frmHelp02f = frmHelpPage<6>;
using frmHelp02g = frmHelpPage<7>;
using frmHelp02h = frmHelpPage<8>;
using frmHelp03a = frmHelpPage<9>;
using frmHelp03b = frmHelpPage<10>;
using frmHelp04 = frmHelpPage<11>;
using frmHelp06a = frmHelpPage<12>;
using frmHelp06b = frmHelpPage<13>;
using frmHelp06c = frmHelpPage<14>;
using frmHelp06d = frmHelpPage<15>;
using frmHelp06e = frmHelpPage<16>;
using frmHelp06f = frmHelpPage<17>;
using frmHelp07a = frmHelpPage<18>;
using frmHelp07b = frmHelpPage<19>;
using frmHelp07c = frmHelpPage<20>;
using frmHelp07d = frmHelpPage<21>;
using frmHelp07e = frmHelpPage<22>;
using frmHelp08a = frmHelpPage<23>;
using frmHelp08b = frmHelpPage<24>;
using frmHelp08c = frmHelpPage<25>;
using frmHelp08d = frmHelpPage<26>;
using frmHelp09a = frmHelpPage<27>;
using frmHelp09b = frmHelpPage<28>;
using frmHelp09c = frmHelpPage<29>;
using frmHelp09d = frmHelpPage<30>;
using frmHelp09e = frmHelpPage<31>;
using frmHelp10a = frmHelpPage<32>;
using frmHelp10b = frmHelpPage<33>;
using frmHelp10c = frmHelpPage<34>;
using frmHelp10d = frmHelpPage<35>;

// The pages by their place in the page table.
using HelpPageWindows = FormFamily<frmHelpPage, 0, HelpChainPageCount>;

// The unit type help: the list of unit types and the picture of the chosen
// one, loaded from the install folder at each request.
class frmHelp05 : public Form {
    Q_OBJECT
public:
    frmHelp05();

    QLabel *Label1 = nullptr;   // Label1(1)
    QListWidget *List1 = nullptr;
    QLabel *Label2 = nullptr;   // Label2(0)
    QPushButton *Cmd1 = nullptr;
    QPushButton *cmdQuit = nullptr;
    QLabel *Image1 = nullptr;

private:
    void showSelectedPicture();
};

// Shows the window, or brings it to the front when it is open.
void ShowHelpContents();
// The page at `page` of the page table.
HelpPageForm *ShowHelpPage(int page);
// The first page of topic 1 to 10 (the unit type help for topic 5).
void ShowHelpTopic(int topic);
// The page at `page` if it is open, else nullptr.
HelpPageForm *ExistingHelpPage(int page);

} // namespace tv
