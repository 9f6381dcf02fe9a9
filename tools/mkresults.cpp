// The results file of an example flowsheet, made as an engine run would make
// it: the data file's lines, then the result part that the calculator
// computed. Refuses, and writes nothing, when the calculator cannot work the
// flowsheet out.
//
//   mkresults <data file> <results file>

#include "ResultCalc.h"

#include "core/files/FlowsheetDataFile.h"
#include "core/platform/TextFile.h"

#include <QCoreApplication>
#include <QFile>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: mkresults <data file> <results file>\n");
        return 2;
    }
    tv::FlowsheetModel m;
    QString why;
    if (!tv::ReadFlowsheetFile(args[1], m, nullptr, &why)) {
        std::fprintf(stderr, "mkresults: %s: %s\n", qPrintable(args[1]), qPrintable(why));
        return 1;
    }
    calc::Results r;
    if (!calc::Compute(m, r, &why)) {
        std::fprintf(stderr, "mkresults: %s: %s\n", qPrintable(args[1]), qPrintable(why));
        return 1;
    }
    QFile data(args[1]);
    if (!data.open(QIODevice::ReadOnly))
        return 1;
    tv::TextFileWriter out(args[2]);
    out.printRaw(data.readAll());
    out.printRaw(calc::ResultSectionText(m, r));
    if (!out.commit()) {
        std::fprintf(stderr, "mkresults: %s: %s\n", qPrintable(args[2]), qPrintable(out.errorString()));
        return 1;
    }
    return 0;
}
