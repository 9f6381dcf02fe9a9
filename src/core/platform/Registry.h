#pragma once
// Read-only lookups in a system registry of keys and typed values. This
// platform has no system registry, so the lookups run against a small store
// of our own with the same shape: keys under a root, each with named values
// of a type and raw data. The program's store is empty; tests fill one.

#include <QByteArray>
#include <QMap>
#include <QString>
#include <stdexcept>

namespace tv {

enum class RegistryRoot { ClassesRoot, CurrentUser, LocalMachine, Users };

enum class RegistryValueType {
    Text,     // a text value
    Number,   // a 32-bit number, four bytes, least significant first
    Other,    // any other type
};

struct RegistryValue {
    RegistryValueType type = RegistryValueType::Text;
    // The raw data; its size is the size the read reports, so a text value
    // may or may not carry its terminating NUL.
    QByteArray data;
};

class RegistryStore {
public:
    // Creates the key if needed; key and value names match without regard to case.
    void addKey(RegistryRoot root, const QString &keyName);
    void setValue(RegistryRoot root, const QString &keyName, const QString &valueName,
                  const RegistryValue &value);

    using Values = QMap<QString, RegistryValue>;
    const Values *key(RegistryRoot root, const QString &keyName) const;

private:
    QMap<QString, Values> keys_;
};

// Tests: lookups go to `store` instead of the program's empty store; nullptr
// goes back. The store must outlive its use.
void SetRegistryForTests(const RegistryStore *store);

// Raised when a value reports a size of 0: there is no last character to
// look at, so the read cannot be trimmed.
class RegistryValueError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads one value as text. True when read: a text value gives its
// characters, a number value "&h" and its hexadecimal digits, any other type
// leaves valueText as passed. A key that does not open or a read that fails
// gives "" and false. A value of size 0 raises RegistryValueError.
bool GetKeyValue(RegistryRoot root, const QString &keyName, const QString &valueName,
                 QString &valueText);

} // namespace tv
