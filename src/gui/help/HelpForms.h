#pragma once
// The help windows: the contents, one window class per help page (all built
// by HelpPage from the page table) and the unit type help. Every move closes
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
class HelpPage : public Form {
    Q_OBJECT
public:
    explicit HelpPage(int page);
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
template <int Page> class HelpPageForm : public HelpPage {
public:
    HelpPageForm() : HelpPage(Page) {}
};

constexpr int HelpChainPageCount = 36;
using frmHelp01 = HelpPageForm<0>;
using frmHelp02a = HelpPageForm<1>;
using frmHelp02b = HelpPageForm<2>;
using frmHelp02c = HelpPageForm<3>;
using frmHelp02d = HelpPageForm<4>;
using frmHelp02e = HelpPageForm<5>;
using frmHelp02f = HelpPageForm<6>;
using frmHelp02g = HelpPageForm<7>;
using frmHelp02h = HelpPageForm<8>;
using frmHelp03a = HelpPageForm<9>;
using frmHelp03b = HelpPageForm<10>;
using frmHelp04 = HelpPageForm<11>;
using frmHelp06a = HelpPageForm<12>;
using frmHelp06b = HelpPageForm<13>;
using frmHelp06c = HelpPageForm<14>;
using frmHelp06d = HelpPageForm<15>;
using frmHelp06e = HelpPageForm<16>;
using frmHelp06f = HelpPageForm<17>;
using frmHelp07a = HelpPageForm<18>;
using frmHelp07b = HelpPageForm<19>;
using frmHelp07c = HelpPageForm<20>;
using frmHelp07d = HelpPageForm<21>;
using frmHelp07e = HelpPageForm<22>;
using frmHelp08a = HelpPageForm<23>;
using frmHelp08b = HelpPageForm<24>;
using frmHelp08c = HelpPageForm<25>;
using frmHelp08d = HelpPageForm<26>;
using frmHelp09a = HelpPageForm<27>;
using frmHelp09b = HelpPageForm<28>;
using frmHelp09c = HelpPageForm<29>;
using frmHelp09d = HelpPageForm<30>;
using frmHelp09e = HelpPageForm<31>;
using frmHelp10a = HelpPageForm<32>;
using frmHelp10b = HelpPageForm<33>;
using frmHelp10c = HelpPageForm<34>;
using frmHelp10d = HelpPageForm<35>;

// The pages by their place in the page table.
using HelpPageWindows = FormFamily<HelpPageForm, 0, HelpChainPageCount>;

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
HelpPage *ShowHelpPage(int page);
// The first page of topic 1 to 10 (the unit type help for topic 5).
void ShowHelpTopic(int topic);
// The page at `page` if it is open, else nullptr.
HelpPage *ExistingHelpPage(int page);

} // namespace tv
