/*
 * Looks up named values in an in-memory store of keys and turns their raw bytes into text.
 * GetKeyValue picks the store, finds the key, has the value copied into a fixed buffer, drops one
 * trailing NUL and converts the rest by type. Key and value names are lowercased both when stored
 * and when looked up, so the two sides must keep folding alike.
 */
#include "core/platform/Registry.h"

#include <cstring>

namespace tv {

namespace {

const RegistryStore &programStore()
{
    static const RegistryStore empty;
    return empty;
}

// Returns a reference to the pointer so that SetRegistryForTests can assign through it; null
// selects programStore().
const RegistryStore *&currentStore()
{
    static const RegistryStore *store = nullptr;
    return store;
}

// The root's number keeps equal names under different roots apart: "Soft" under CurrentUser
// becomes "1:soft".
QString fullKeyName(RegistryRoot root, const QString &keyName)
{
    return QString::number(static_cast<int>(root)) + QLatin1Char(':') + keyName.toLower();
}

constexpr int BufferSize = 1024;

// The read of one value: at most *size bytes into buffer; *size comes back as
// the value's size. Fails when the value is missing or does not fit.
bool queryValue(const RegistryStore::Values &key, const QString &valueName, RegistryValueType *type,
                char *buffer, int *size)
{
    const auto it = key.constFind(valueName.toLower());
    if (it == key.constEnd())
        return false;
    const QByteArray &data = it->data;
    // On entry *size is the buffer's capacity: 1024 bytes still fit, 1025 fail with the outputs
    // untouched.
    if (data.size() > *size)
        return false;
    std::memcpy(buffer, data.constData(), static_cast<size_t>(data.size()));
    *size = static_cast<int>(data.size());
    *type = it->type;
    return true;
}

} // namespace

void RegistryStore::addKey(RegistryRoot root, const QString &keyName)
{
    // operator[] inserts an empty key if there is none and leaves an existing key's values alone.
    keys_[fullKeyName(root, keyName)];
}

void RegistryStore::setValue(RegistryRoot root, const QString &keyName, const QString &valueName,
                             const RegistryValue &value)
{
    keys_[fullKeyName(root, keyName)][valueName.toLower()] = value;
}

const RegistryStore::Values *RegistryStore::key(RegistryRoot root, const QString &keyName) const
{
    const auto it = keys_.constFind(fullKeyName(root, keyName));
    return it == keys_.constEnd() ? nullptr : &*it;
}

void SetRegistryForTests(const RegistryStore *store)
{
    currentStore() = store;
}

bool GetKeyValue(RegistryRoot root, const QString &keyName, const QString &valueName,
                 QString &valueText)
{
    const RegistryStore &store = currentStore() ? *currentStore() : programStore();
    const RegistryStore::Values *key = store.key(root, keyName);
    if (!key) {
        valueText.clear();
        return false;
    }

    QByteArray buffer(BufferSize, '\0');
    int size = BufferSize;
    RegistryValueType type = RegistryValueType::Other;
    if (!queryValue(*key, valueName, &type, buffer.data(), &size)) {
        valueText.clear();
        return false;
    }
    // Must come before the trim below, which reads the byte at size - 1.
    if (size == 0)
        throw RegistryValueError("registry value of size 0");

    // A value that ends in NUL is counted with it; drop it.
    const int kept = buffer.at(size - 1) == '\0' ? size - 1 : size;

    switch (type) {
    case RegistryValueType::Text:
        valueText = QString::fromLocal8Bit(buffer.constData(), kept);
        break;
    case RegistryValueType::Number: {
        quint32 number = 0;
        // The trim may have taken a zero high byte, which changes nothing as number starts at 0:
        // bytes 2A 01 00 00 leave kept = 3 and give "&h12A".
        for (int i = 0; i < kept && i < 4; ++i)
            number |= quint32(static_cast<unsigned char>(buffer.at(i))) << (8 * i);
        valueText = QStringLiteral("&h") + QString::number(number, 16).toUpper();
        break;
    }
    case RegistryValueType::Other:
        break;
    }
    return true;
}

} // namespace tv
