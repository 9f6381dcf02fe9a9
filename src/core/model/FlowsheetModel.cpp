#include "core/model/FlowsheetModel.h"

namespace tv {

std::int16_t CheckedCount(long value, int max)
{
    if (value < 0 || value > max)
        throw ModelIndexError("count out of range");
    return static_cast<std::int16_t>(value);
}

FlowsheetModel &Model()
{
    static FlowsheetModel model;
    return model;
}

void ResetModel()
{
    FlowsheetModel &m = Model();
    m.FlowsheetTitle.clear();
    m.ComponentCount = 0;
    m.FeedCount = 0;
    m.UnitCount = 0;
    m.CurrentFeed = 0;
    m.ProductCount = 0;
    m.ResultRowCount = 0;
    for (int i = 1; i <= MaxComponents; ++i) {
        m.ComponentNames(i).clear();
        for (int j = 1; j <= BankProperties; ++j)
            m.ComponentProperty(i, j) = 0.0f;
        m.ResultMolWeight(i) = 0.0f;
        m.PropertiesAsFiled(i) = 0;
    }
    for (int u = 1; u <= MaxUnits; ++u) {
        for (int c = 1; c <= MaxUnitColumns; ++c)
            m.UnitTable(u, c) = 0.0f;
        m.UnitProductCount(u) = 0;
    }
    for (int s = 1; s <= MaxStreamRows; ++s)
        for (int c = 1; c <= MaxStreamColumns; ++c)
            m.StreamTable(s, c) = 0.0f;
}

void StartModel()
{
    FlowsheetModel &m = Model();
    m.PropertyMode = 0;
    m.AgriFormOpen = 0;
    m.ChemFormOpen = 0;
    m.DataPreparationActive = 0;
    m.FileMode = 0;
    m.EngineRunConfirmed = 0;
    m.ModifyDataMode = 0;
    m.PropertyCount = MaxProperties;
    ResetModel();
}

void ClearModelForTests()
{
    Model() = FlowsheetModel{};
}

} // namespace tv
