#pragma once
// Helpers shared by the shell tests.

#include "core/model/FlowsheetModel.h"

#include <QString>
#include <QVector>

namespace tvshell {

// The refusals of the guards, as the user reads them.
inline const QString Results = QStringLiteral("Flowsheet results file is already in use");
inline const QString Data = QStringLiteral("Flowsheet data file is already in use");
inline const QString PropAlready = QStringLiteral("Physical properties data file is already in use");
inline const QString PropInUse = QStringLiteral("Physical properties data file is in use");

// The mode variables and counts that a command may touch, to see that a
// refused command left them as they were.
inline QVector<int> ModelState()
{
    const tv::FlowsheetModel &m = tv::Model();
    return {m.PropertyMode, m.AgriFormOpen,  m.ChemFormOpen,       m.DataPreparationActive,
            m.FileMode,     m.EngineRunConfirmed, m.ModifyDataMode, m.UnitEditAction,
            m.MassBasis,    m.ComponentCount, m.PropertyCount,      m.FeedCount,
            m.UnitCount,    m.ProductCount,  m.CurrentUnit,         m.OutletCount,
            m.CurrentFeed,  m.SavedUnitCount};
}

// Puts the four guarded values in place on a started model.
inline void SetModes(int fileMode, int propertyMode, int dataPreparationActive, int componentCount)
{
    tv::FlowsheetModel &m = tv::Model();
    m.FileMode = static_cast<std::int16_t>(fileMode);
    m.PropertyMode = static_cast<std::int16_t>(propertyMode);
    m.DataPreparationActive = static_cast<std::int16_t>(dataPreparationActive);
    m.ComponentCount = static_cast<std::int16_t>(componentCount);
    for (int i = 1; i <= componentCount; ++i)
        m.ComponentNames(i) = QStringLiteral("Component %1").arg(i);
}

} // namespace tvshell
