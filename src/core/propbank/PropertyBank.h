#pragma once
// The two property bank files: five-line records sorted by name, closed by the
// line "END". The operations open, use and close the files within one call;
// they report failure through their result and never show a message, so the
// windows decide how to tell the user.
//
// A line ends at LF; a CR right before the LF belongs to the line end, so
// banks with LF-only line ends read alike. Any other CR is a character of the
// line: a name line "Wheat<CR>" (CR CR LF in the file) is not "Wheat" and is
// copied as it stands. Names are compared exactly, by the bytes of the name
// lines; a name line that is not valid UTF-8 keeps its bytes in the text the
// operations hand out (TextFromBytes), so it is found, kept apart from its
// neighbours and written back as it was.

#include <QByteArrayList>
#include <QString>
#include <QStringList>
#include <array>

namespace tv {

enum class Bank { Agri, Chem };
enum class RewriteKind { Insert, Omit, Replace };

// Properties 1 to 20 of the property index; element 0 unused.
using BankValues = std::array<float, 21>;

constexpr float NeverReached = 999999.0f;

QString BankFileName(Bank bank);      // "Phpragri.dat" / "Phprchem.dat"
QString ScratchFileName(Bank bank);   // "Phpragri.tmp" / "Phprchem.tmp"

// Exact comparison by the bytes of the names (UTF-8, which orders as the
// character codes do), as the banks are sorted.
int CompareBankNames(const QString &a, const QString &b);

// A name a new entry may have: not empty, not the bank's end line, and
// without a line break.
bool BankNameAccepted(const QString &name);

enum class BankStatus {
    Ok,
    Error,   // the bank file is missing, unreadable, malformed or ends without
             // "END", or a rewrite could not be written
};

// Names of all records in file order. On Error, `names` holds the names of the
// whole records read before the fault.
BankStatus ReadBankNames(Bank bank, QStringList &names);

// Looks `name` up; the first record of that name counts. `found` tells
// whether it was there; on a find the values of the record (Chem: 1 to 20;
// Agri: 6 to 15, of which 8 to 11 matter) are in `values`, the others 0.
// Error, with `found` false and `values` all 0, also when a number line that
// is read does not hold exactly five numbers (separated by blanks, or by one
// comma) that are finite in single precision, or the record is cut short.
BankStatus FindBankRecord(Bank bank, const QString &name, bool &found, BankValues &values);

// On Error `exists` is false.
BankStatus BankNameExists(Bank bank, const QString &name, bool &exists);

// Rewrites the bank through its scratch file. The new bank is written to the
// scratch file, then to the bank file, each replaced only once completely
// written; on Error the bank file is as it was. Records left unchanged keep
// the exact bytes of their lines; every line is written with CR LF, and lines
// after "END" are dropped.
// Insert and Replace take the new values: for Chem the 20 values, for Agri the
// AgriRecordValues of the product (Replace then keeps the stored properties 6,
// 7, 12 to 15 and line 5). Omit and Replace of a name the bank does not hold
// rewrite it unchanged.
// Error, with nothing written, when the bank file is missing or unreadable,
// ends without "END" or within a record, when a replaced Agri record's lines
// 3 and 4 do not hold five numbers each, when a value to be written is not
// finite, or when Insert is given a name that is stored already, is empty or
// "END", or holds a line break; also when the scratch file cannot be written
// (a full disk among others). Error after the scratch file was written when
// the bank file cannot be replaced.
BankStatus BankRewrite(Bank bank, RewriteKind kind, const QString &name, const BankValues &values);

// The five lines of a record as a bank file holds them (without line ends):
// the name, then properties 1 to 20 in print form, five a line.
QByteArrayList BankRecordLines(const QString &name, const BankValues &values);

// The 20 values of an agricultural product's record. productPhase: 2 liquid
// (the liquid constants are kept), anything else solid (the solid constants).
BankValues AgriRecordValues(int productPhase, float liquidA, float liquidB, float solidA, float solidB);

} // namespace tv
