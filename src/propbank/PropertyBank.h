#pragma once
// The two property bank files: five-line records sorted by name, closed by the
// line "END". The operations open, use and close the files within one call;
// they report failure through their result and never show a message, so the
// windows decide how to tell the user.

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

// Exact comparison by character code, as the banks are sorted.
int CompareBankNames(const QString &a, const QString &b);

enum class BankStatus {
    Ok,
    Error,   // the bank file is missing, unreadable, malformed or ends without "END"
};

// Names of all records in file order. On Error, `names` holds what was read
// before the fault.
BankStatus ReadBankNames(Bank bank, QStringList &names);

// Looks `name` up. `found` tells whether it was there; on a find the values
// of the record (Chem: 1 to 20; Agri: 6 to 15, of which 8 to 11 matter) are
// in `values`, the others 0.
BankStatus FindBankRecord(Bank bank, const QString &name, bool &found, BankValues &values);

BankStatus BankNameExists(Bank bank, const QString &name, bool &exists);

// Rewrites the bank through its scratch file. The bank file is replaced only
// once the new bank is completely written; on Error the bank file is as it was.
// Insert and Replace take the new values: for Chem the 20 values, for Agri the
// AgriRecordValues of the product (Replace then keeps the stored properties 6,
// 7, 12 to 15 and line 5).
BankStatus BankRewrite(Bank bank, RewriteKind kind, const QString &name, const BankValues &values);

// The 20 values of an agricultural product's record. productPhase: 1 solid,
// 2 liquid.
BankValues AgriRecordValues(int productPhase, float liquidA, float liquidB, float solidA, float solidB);

} // namespace tv
