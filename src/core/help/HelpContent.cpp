/*
 * Holds the text, sizes and pictures of the help pages as fixed tables, and answers how a window
 * moves through them. Topics and unit type entries are numbered from 1, while pages and pictures
 * are indexed from 0. The pages of a topic form a chain of neighbouring rows: FirstPageOf finds
 * its start, PreviousPage and NextPage walk it, and ChainPlaceOf tells PageButtonsOf which buttons
 * a page gets. Picture file names are derived from the page names, so the table also decides which
 * picture files must exist.
 */
#include "core/help/HelpContent.h"

#include <cstring>
#include <stdexcept>

namespace tv {

namespace {

// Row n - 1 belongs to topic n, and the `topic` numbers in the page table refer to the same order,
// so moving a row here would put the pages under another topic. Each row pairs the numbered list
// text with a caption.
const HelpTopic topics[HelpTopicCount] = {
    {"  1. Information about the program", "Information about the program"},
    {"  2. Flowsheeting data file preparation", "Flowsheeting data file preparation"},
    {"  3. Physical properties data selection", "Physical properties data selection"},
    {"  4. Feed streams data requirements", "Feed streams data requirements"},
    {"  5. Processing units selection and data requirements", "Processing units selection & data requirements"},
    {R"(  6. Running "Tarvento")", "Running Tarvento"},
    {"  7. Results presentation", "Results presentation"},
    {"  8. Physical properties presentation", "Results presentation"},
    {"  9. Flowsheeting data modification", "Flowsheeting data modification"},
    {"10. Physical properties data modification", "Physical properties data modification"},
};

constexpr HelpInk GreenInk = HelpInk::Green;
constexpr HelpInk PlainInk = HelpInk::Plain;

// Name, topic, caption, client height, text label, text width, text height,
// ink, lines, pictures. The captions of topic 8 and of frmHelp10b are the
// ones the pages have always shown.
const std::vector<HelpPageRow> &pages()
{
    // Built on the first call and kept until the program ends, so references to its rows stay
    // valid. The order of the rows matters: the pages of one topic must stand together in reading
    // order, because the chain is found by comparing the topics of neighbours. A row of another
    // topic in between would cut the chain in two. Topic 5 has no row here.
    static const std::vector<HelpPageRow> table = {
    {"frmHelp01", 1, "Information about the program", 7215, "Label1", 10815, 1935, GreenInk,
     {R"("Tarvento" is a flow-sheeting computer program, which provides the user with:)",
      R"(1. The ability to perform mass and energy balances calculations, mainly for units processing agricultural products, with the least input data requirements.)",
      R"(2. A user-friendly environment for data introduction and results presentation.)",
      R"(3. An internal data bank for the most widely used chemical compounds and many agricultural products existing in industries, where there are processes causing changes in concentrations of soluble or suspended solids. )",
      R"(4. The ability for the user to feed the program with his own physical properties data or to modify the existing ones.)",
      R"(5. A desktop environment, which enables the user to use all its conveniences.)"},
     {{"Image1", 3120, 2160, 4665, 4800}}},
    {"frmHelp02a", 2, "Flowsheeting data file preparation", 7575, "Label1", 10815, 495, GreenInk,
     {R"(Steps for flowsheeting data file preparation: )",
      R"(1. Click on sub menu "Flowsheeting Data File Preparation" of menu "File".)"},
     {{"Image1", 2040, 720, 7065, 2100}}},
    {"frmHelp02b", 2, "Flowsheeting data file preparation", 7215, "Label1", 10815, 1215, GreenInk,
     {R"(2. From "Components Selection" form, select the type of components existing in flow diagram (chemical compounds or agricultural products).)",
      R"(3. From the specific physical properties form, select the required components, existing in the flow diagram. Up to 14 components is allowed to be selected. (see "Physical properties data selection" in Help Topics).)",
      R"(4. Click on "End of Selection" button in "Components Selection" form, when components selection is finished.)"},
     {{"Image1", 2280, 1440, 6465, 2775}}},
    {"frmHelp02c", 2, "Flowsheeting data file preparation", 7215, "Label1", 10695, 495, GreenInk,
     {R"(5. Write a title and select a number of feed streams to the flow diagram in the "Block Flow Diagram Preparation and Units Selection" form, which appears. Up to 9 feed streams are allowed.)"},
     {{"Image1", 120, 720, 10785, 3975}}},
    {"frmHelp02d", 2, "Flowsheeting data file preparation", 7215, "Label1", 10695, 495, GreenInk,
     {R"(6. Select the required unit types, from the unit types list. Up to 10 units is allowed to be selected. When the units selection is finished, click "End of Units Selection" button. (see "Processing units selection and data requirements" in Help Topics).)"},
     {{"Image1", 120, 720, 10785, 3975}}},
    {"frmHelp02e", 2, "Flowsheeting data file preparation", 7215, "Label1", 10815, 495, GreenInk,
     {R"(7. The letter "F" in the feed streams block becomes orange coloured. Click on the block to introduce data for each feed stream. (see "Feed streams data requirements" in Help Topics).)"},
     {{"Image1", 120, 720, 10785, 3975}}},
    {"frmHelp02f", 2, "Flowsheeting data file preparation", 7215, "Label1", 10815, 495, GreenInk,
     {R"(8. The ascending number of each unit block becomes orange coloured. Click on the unit block to introduce data for each unit. (see "Processing units selection and data requirements" in Help Topics). )"},
     {{"Image1", 120, 720, 10785, 3975}}},
    {"frmHelp02g", 2, "Flowsheeting data file preparation", 7215, "Label1", 10815, 735, GreenInk,
     {R"(9. Click on "Data Completion" button to complete data preparation procedure.)",
      R"(10. Click on "Data File Creation" button to create the data file. You may also modify units data or units selections, by clicking on "Modify Units Data" or "Modify Units Selections" button. (see "Flowsheeting data modification", in Help Topics).)"},
     {{"Image1", 120, 960, 10785, 3975}}},
    {"frmHelp02h", 2, "Flowsheeting data file preparation", 7215, "Label1", 10815, 495, GreenInk,
     {R"(11. Select the desired path in the "Data File Creation" form, which appears.)",
      R"(12. Type the name of the new data file. Then click on "OK" button to create the data file.)"},
     {{"Image1", 2280, 720, 6465, 2775}}},
    {"frmHelp03a", 3, "Physical properties data selection", 7215, "Label1", 10815, 1935, GreenInk,
     {R"(Physical properties data bank includes the following physical properties data: )",
      R"(1. Molecular weights (for chemical compounds).)",
      R"(2. Melting and boiling points (for chemical compounds).)",
      R"(3. Heats of formation, melting and evaporation (for chemical compounds).)",
      R"(4. Critical temperatures and pressures (for chemical compounds).)",
      R"(5. Specific heat capacity equation constants for solid, liquid and gas phases (for chemical compounds and agricultural products).)",
      R"(6. Antoine vapour pressure equation constants (for chemical compounds).)"},
     {{"Image1", 2160, 2160, 6705, 2700}}},
    {"frmHelp03b", 3, "Physical properties data selection", 7215, "Label1", 10815, 495, GreenInk,
     {R"(Components are selected by clicking on "Select" button of the proper physical properties form and it is added to the selected components list of the flow diagram.)"},
     {{"Image1", 2160, 720, 6705, 5940}}},
    {"frmHelp04", 4, "Feed streams data requirements", 7215, "Label1", 10815, 1935, GreenInk,
     {R"(The required feed streams data are:)",
      R"(1. Feed stream number.)",
      R"(2. Destination unit number.)",
      R"(3. Feed stream phase. )",
      R"(4. Feed stream temperature.)",
      R"(5. Feed stream pressure.)",
      R"(6. Feed stream enthalpy.)",
      R"(7. Flow rate of each component in the feed stream.)"},
     {{"Image1", 2160, 2160, 6705, 3675}}},
    {"frmHelp06a", 6, "Running Tarvento", 7215, "Label1", 10815, 495, GreenInk,
     {R"(To run program "Tarvento":)",
      R"(1. Click on sub menu "Run..." of menu "Tools".)"},
     {{"Image1", 2040, 720, 7065, 2100}}},
    {"frmHelp06b", 6, "Running Tarvento", 7215, "Label2", 10815, 495, GreenInk,
     {R"(2. Select the desired path of the data file in the "Data File Selection" form, which appears. )",
      R"(3. Select the name of data file. Then click on "OK" button.)"},
     {{"Image2", 2280, 720, 6465, 2775}}},
    {"frmHelp06c", 6, "Running Tarvento", 7215, "Label1", 10815, 255, PlainInk,
     {R"(4. "Block Flow Diagram Presentation" form, representing the block flow diagram of the process, appears on screen.)"},
     {{"Image1", 120, 480, 10785, 3240}}},
    {"frmHelp06d", 6, "Running Tarvento", 7215, "Label1", 10815, 495, GreenInk,
     {R"(5. Follow the instructions of "Program running information" form, which appears, by clicking on "Tarvento" icon, existing on the wallpaper or the programs bar. )"},
     {{"Image1", 1800, 720, 7455, 780}, {"Image2", 1800, 1560, 7410, 3900}}},
    {"frmHelp06e", 6, "Running Tarvento", 7215, "Label1", 10815, 735, GreenInk,
     {R"(6. Click on "Program run properly" button of "Program running information" form, to create the results file, containing all the calculations results, if program run properly. Otherwise click on "Program did not run properly" button and try to correct the mistakes existing in data file. )"},
     {{"Image1", 2280, 960, 6465, 2415}}},
    {"frmHelp06f", 6, "Running Tarvento", 7215, "Label1", 10815, 495, GreenInk,
     {R"(7. Select the desired path of the results file in the "Results File Creation" form, which appears.)",
      R"(8. Type the name of the new results file. Then click on "OK" button to create the results file.)"},
     {{"Image1", 2400, 720, 6465, 2775}}},
    {"frmHelp07a", 7, "Results presentation", 7095, "Label1", 10815, 495, GreenInk,
     {R"(To see the calculations results:)",
      R"(1. Click on sub menu "Flow Characteristics" of menu "View".)"},
     {{"Image1", 1920, 720, 7065, 2100}}},
    {"frmHelp07b", 7, "Results presentation", 7215, "Label2", 10815, 735, GreenInk,
     {R"(2. Select the desired path of the results file in the "Results File Selection" form, which appears. )",
      R"(3. Select the name of results file. Then click on "OK" button. "Block Flow Diagram Presentation" form, representing the block flow diagram of the process, appears on screen.)"},
     {{"Image2", 2400, 960, 6465, 2775}}},
    {"frmHelp07c", 7, "Results presentation", 7215, "Label1", 10815, 495, GreenInk,
     {R"(4. All feed streams, which are represented as product streams from the feed streams block, become orange coloured.)",
      R"(5. All product streams from each processing unit block, become orange coloured too. )"},
     {{"Image1", 120, 720, 10785, 3240}}},
    {"frmHelp07d", 7, "Results presentation", 7215, "Label1", 10815, 495, GreenInk,
     {R"(6. Click on every orange coloured stream, to see the corresponding stream characteristics in "Stream Characteristics" form, which appears.)"},
     {{"Image1", 2160, 720, 6705, 3675}}},
    {"frmHelp07e", 7, "Results presentation", 7215, "Label1", 10815, 495, GreenInk,
     {R"(7. Special cases concerning feed streams, stream starting and destination units and non-process streams, are shown in the following scheme.)"},
     {{"Image1", 2160, 720, 6705, 5835}}},
    {"frmHelp08a", 8, "Results presentation", 7095, "Label1", 10815, 495, GreenInk,
     {R"(To start presentation of physical properties data:)",
      R"(1. Click on sub menu "Physical Properties" of menu "View".)"},
     {{"Image1", 1920, 720, 7065, 2100}}},
    {"frmHelp08b", 8, "Results presentation", 7215, "Label2", 10815, 495, GreenInk,
     {R"(2. From "Components Selection" form, select the required type of components (chemical compounds or agricultural products).)"},
     {{"Image2", 3720, 720, 3345, 2775}}},
    {"frmHelp08c", 8, "Results presentation", 7215, "Label1", 10815, 495, GreenInk,
     {R"(3. Select from the list or type the name of required component in the "Physical Properties of Agricultural Products" form or in the "Physical Properties of Chemical Compounds" form and then click on "OK" button.)"},
     {{"Image1", 2160, 720, 6705, 2700}}},
    {"frmHelp08d", 8, "Results presentation", 7215, "Label1", 10815, 255, GreenInk,
     {R"(4. The required component's physical properties data will appear in the corresponding form.)"},
     {{"Image1", 2160, 480, 6705, 5940}}},
    {"frmHelp09a", 9, "Flowsheeting data modification", 7215, "Label1", 10815, 495, GreenInk,
     {R"(To start modification of flowsheeting data:)",
      R"(1. Click on sub menu "Flowsheeting Data" of menu "Edit". )"},
     {{"Image1", 2040, 720, 7065, 2100}}},
    {"frmHelp09b", 9, "Flowsheeting data modification", 7215, "Label1", 10815, 495, GreenInk,
     {R"(2. Select the desired path of the data file in the "Data File Selection" form, which appears. )",
      R"(3. Select the name of data file. Then click on "OK" button. )"},
     {{"Image1", 2280, 720, 6465, 2775}}},
    {"frmHelp09c", 9, "Flowsheeting data modification", 7215, "Label1", 10815, 495, GreenInk,
     {R"(4. "Preparation of Block Flow Diagram and Units Selection" form, representing the block flow diagram of the process, appears on screen.)"},
     {{"Image1", 120, 720, 10785, 3975}}},
    {"frmHelp09d", 9, "Flowsheeting data modification", 7215, "Label1", 10815, 495, GreenInk,
     {R"(5. Click on "Modify Units Data" button to modify existing units data. The corresponding units number will be orange coloured, allowing data modification.)"},
     {{"Image1", 120, 720, 10785, 3975}}},
    {"frmHelp09e", 9, "Flowsheeting data modification", 7215, "Label1", 10815, 495, GreenInk,
     {R"(6. Click on "Modify Units Selections" button to modify units selection, by adding, removing or changing units or by changing the feed block. Units will be selected (if required) from unit types list.)"},
     {{"Image1", 120, 720, 10785, 4335}, {"Image2", 120, 5160, 10785, 465}}},
    {"frmHelp10a", 10, "Physical properties data modification", 7095, "Label1", 10815, 615, GreenInk,
     {R"(To start modification of physical properties data:)",
      R"(1. Click on sub menu "Physical Properties" of menu "Edit".)"},
     {{"Image1", 1920, 720, 7065, 2100}}},
    {"frmHelp10b", 10, "Physical propertries data modification", 7215, "Label2", 10815, 495, GreenInk,
     {R"(2. From "Components Selection" form, select the type of components existing in flow diagram (chemical compounds or agricultural products).)"},
     {{"Image2", 3720, 720, 3345, 2775}}},
    {"frmHelp10c", 10, "Physical properties data modification", 7215, "Label1", 10815, 495, GreenInk,
     {R"(3. Type the name of required component in the "Physical Properties of Agricultural Products" form or in the "Physical Properties of Chemical Compounds" form and then click on "OK" button.)"},
     {{"Image1", 2160, 720, 6705, 2700}}},
    {"frmHelp10d", 10, "Physical properties data modification", 7215, "Label1", 10815, 975, GreenInk,
     {R"(4. If the required component name does not exist in list, then "Add" button will allow the user to add it in the list and to introduce the required physical properties data. )",
      R"(5. Otherwise, if the required component name exists in list, the "Delete" or "Update" button will allow the user to delete it from the list or to modify its physical properties data, existing in the data bank.)"},
     {{"Image1", 2160, 1200, 6705, 5940}}},
    };
    return table;
}

} // namespace

// Throws std::out_of_range for a number outside 1 to HelpTopicCount, unlike the page functions
// below, which answer -1.
const HelpTopic &HelpTopicAt(int topic)
{
    if (topic < 1 || topic > HelpTopicCount)
        throw std::out_of_range("help topic");
    return topics[topic - 1];
}

const std::vector<HelpPageRow> &HelpPages()
{
    return pages();
}

// Converted to int so that it compares directly with page indexes, which are signed because -1
// stands for "no page".
int HelpPageCount()
{
    return static_cast<int>(pages().size());
}

// The comparison is exact and case-sensitive, and `name` must not be null. "frmHelp01" gives 0 and
// "frmHelp02a" gives 1; an unknown name gives -1, since 0 is a real page.
int HelpPageIndex(const char *name)
{
    for (int i = 0; i < HelpPageCount(); ++i)
        if (std::strcmp(pages()[i].name, name) == 0)
            return i;
    return -1;
}

// Looks one row up and accepts it if the topic is the same. Page 2 ("frmHelp02b") leads back to 1,
// but page 1 gives -1, because row 0 belongs to topic 1.
int PreviousPage(int page)
{
    // Page 0 is refused together with the negative indexes, since it has no row before it to
    // compare with.
    if (page <= 0 || page >= HelpPageCount())
        return -1;
    return pages()[page - 1].topic == pages()[page].topic ? page - 1 : -1;
}

// The mirror of PreviousPage. Page 7 ("frmHelp02g") leads to 8, while 8 gives -1 because row 9
// opens topic 3. The last row of the table gives -1 through the range test.
int NextPage(int page)
{
    // Testing page + 1 keeps the neighbour's index inside the table; testing `page` alone would
    // let the last page read past the end.
    if (page < 0 || page + 1 >= HelpPageCount())
        return -1;
    return pages()[page + 1].topic == pages()[page].topic ? page + 1 : -1;
}

// Works from the two neighbours alone, so adding or removing a row changes the places without
// further edits. In topic 2, page 1 is First, 2 to 7 are Middle and 8 is Last. Page 0, the one
// page of its topic, is Only; so is an index outside the table, since both neighbours are then -1.
ChainPlace ChainPlaceOf(int page)
{
    const bool before = PreviousPage(page) >= 0;
    const bool after = NextPage(page) >= 0;
    if (before && after)
        return ChainPlace::Middle;
    if (after)
        return ChainPlace::First;
    if (before)
        return ChainPlace::Last;
    return ChainPlace::Only;
}

// The first match is the start of the chain as long as the rows of a topic are in reading order:
// topic 6 gives page 12, "frmHelp06a". Topic 5 gives -1, so a caller must test the result before
// using it as an index.
int FirstPageOf(int topic)
{
    for (int i = 0; i < HelpPageCount(); ++i)
        if (pages()[i].topic == topic)
            return i;
    return -1;
}

// Returns the buttons in the order Prev, Next, Quit, leaving out those with no page to go to. Quit
// is in every list. Exactly one button in each list has its last field true: Next where there is
// one, otherwise Prev, and Quit when it stands alone.
std::vector<PageButtonPlace> PageButtonsOf(ChainPlace place)
{
    // Two versions of the same button that differ in the last field, because Quit carries true
    // only when it has no companion.
    const PageButtonPlace quitOnly{PageButton::Quit, "cmdQuit", "Quit", 9960, true};
    const PageButtonPlace quit{PageButton::Quit, "cmdQuit", "Quit", 9960, false};
    switch (place) {
    case ChainPlace::Only:
        return {quitOnly};
    case ChainPlace::First:
        return {{PageButton::Next, "cmdNext", ">>", 8880, true}, quit};
    case ChainPlace::Middle:
        return {{PageButton::Prev, "cmdPrev", "<<", 7800, false}, {PageButton::Next, "cmdNext", ">>", 8880, true},
                quit};
    // Without Next, Prev takes over the 8880 and the true that Next has in the other lists,
    // instead of the 7800 and false it has on a middle page.
    case ChainPlace::Last:
        return {{PageButton::Prev, "cmdPrev", "<<", 8880, true}, quit};
    }
    // Reached for a value that is none of the four enumerators; it still gives the page a way to
    // be closed.
    return {quitOnly};
}

// The help entries have no table of their own here: entry n is the help part of the unit type
// record n, so the entry numbers follow the unit type numbers. The range is tested before the
// record is looked up, and a bad number throws std::out_of_range.
const UnitTypeHelpEntry &UnitTypeHelpEntryAt(int entry)
{
    if (entry < 1 || entry > UnitTypeHelpEntryCount)
        throw std::out_of_range("unit type help entry");
    return UnitTypeRecordOf(entry).help;
}

// Finds the entry number from its displayed text by trying them in order, so the lowest number
// wins if two texts are equal. The match is exact, including case and blanks.
int UnitTypeHelpEntryOf(const QString &text)
{
    // The stored texts are UTF-8 and are converted before the comparison; reading them as Latin-1
    // would make a text with other than ASCII characters fail to match.
    for (int n = 1; n <= UnitTypeHelpEntryCount; ++n)
        if (text == QString::fromUtf8(UnitTypeHelpEntryAt(n).text))
            return n;
    // 0 is free to mean "not found" because entries start at 1. It must not be passed on to
    // UnitTypeHelpEntryAt, which throws for it.
    return 0;
}

// The name depends on the page name and the position in the picture list, not on the picture's own
// label. The first picture has no suffix and later ones count from 2: "frmHelp06d" gives
// "frmHelp06d.bmp" and "frmHelp06d-2.bmp", while "frmHelp06b", whose single picture is labelled
// "Image2", gives "frmHelp06b.bmp". Renaming a page or reordering its pictures therefore means
// renaming files.
QString HelpPictureFile(const HelpPageRow &page, int picture)
{
    if (picture < 0 || picture >= static_cast<int>(page.pictures.size()))
        throw std::out_of_range("help picture");
    // The component selection in viewing mode looks the same in maintenance
    // mode, so topic 10 shows topic 8's picture.
    const char *name = std::strcmp(page.name, "frmHelp10b") == 0 ? "frmHelp08b" : page.name;
    QString file = QString::fromLatin1(name);
    if (picture > 0)
        file += QStringLiteral("-%1").arg(picture + 1);
    return file + QStringLiteral(".bmp");
}

// The ":/" prefix makes this a path in Qt's resource system, not on the disk. A bad picture index
// throws here too, through HelpPictureFile.
QString HelpPictureResource(const HelpPageRow &page, int picture)
{
    return QStringLiteral(":/help/") + HelpPictureFile(page, picture);
}

// Lists each file once, in page order. The table has 38 pictures on 36 pages, but "frmHelp10b"
// resolves to the file already listed for "frmHelp08b", so 37 names come back.
QStringList HelpPictureFiles()
{
    QStringList files;
    for (const HelpPageRow &page : pages())
        for (int i = 0; i < static_cast<int>(page.pictures.size()); ++i)
            if (!files.contains(HelpPictureFile(page, i)))
                files.append(HelpPictureFile(page, i));
    return files;
}

// Pads the number to two digits with a zero: entry 3 gives "H5UnitData03.bmp" and entry 12 gives
// "H5UnitData12.bmp". The entry is not tested against a range here, so the caller must pass a
// valid one. The result is a bare file name without the resource prefix.
QString UnitTypeHelpPictureFile(int entry)
{
    return QStringLiteral("H5UnitData%1.bmp").arg(entry, 2, 10, QLatin1Char('0'));
}

} // namespace tv
