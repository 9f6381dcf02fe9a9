#include "core/editor/UnitCatalogue.h"

#include "core/model/Codes.h"

namespace tv {

QString UnitTypeCaption(int type)
{
    if (type < 1 || type > UnitTypeCount)
        return QString();
    return QString::fromUtf8(UnitTypeRecordOf(type).caption);
}

const QStringList &UnitTypeNames()
{
    static const QStringList names = [] {
        QStringList l;
        for (int type = 1; type <= UnitTypeCount; ++type)
            l << UnitTypeCaption(type);
        return l;
    }();
    return names;
}

const UnitTypeInfo &UnitTypeWindowInfo(int type)
{
    if (type < 1 || type > UnitTypeCount)
        throw ModelIndexError("unit type out of range");
    return UnitTypeRecordOf(type).window;
}

int VariantPictureLeft(int type, int picture)
{
    const int count = UnitVariantCount(type);
    if (count == 5)
        return 1080 + 720 * (picture - 1);
    if (count == 2)
        return picture == 1 ? 2160 : 2880;
    return 2520;
}

int SelectionHeight(int type)
{
    return UnitTypeWindowInfo(type).insideHeight + 1560;
}

void WriteVariantPresets(FlowsheetModel &m, int u, const UnitVariant &v)
{
    m.UnitTable(u, ColUnitNo) = static_cast<float>(u);
    m.UnitTable(u, ColUnitType) = static_cast<float>(v.type);
    if (v.setsLastColumn)
        m.UnitTable(u, ColLastColumn) = static_cast<float>(VariantLastColumn(v, m.ComponentCount));
    if (v.presetColumn != 0)
        m.UnitTable(u, v.presetColumn) = v.presetCode;
    m.UnitTable(u, ColInletCount) = static_cast<float>(v.inletCount);
}

PlacedUnit PlaceUnitVariant(FlowsheetModel &m, DiagramState &d, const UnitVariant &v)
{
    m.UnitCount = static_cast<std::int16_t>(m.UnitCount + 1);
    const int u = m.UnitCount;
    LoadPicture(d.Images(u), QString::fromLatin1(v.file));
    d.Labels(u).caption = QString::number(u);
    d.Labels(u).visible = true;
    d.LblUType(u).caption = UnitTypeLabel(v.type);
    d.LblUType(u).visible = true;
    WriteVariantPresets(m, u, v);
    if (m.UnitEditAction != EditAddUnit && m.UnitEditAction != EditChangeUnit)
        return {u, false};
    d.Images(u).visible = true;
    d.Labels(u).visible = true;
    m.UnitCount = m.SavedUnitCount;
    d.ImgFeed.enabled = true;
    d.LblFeed.enabled = true;
    m.UnitEditAction = EditNone;
    return {u, true};
}

bool UnitPickPlaces(bool unitTypeRowActive, int unitCount)
{
    return unitTypeRowActive && unitCount < MaxUnits;
}

} // namespace tv
