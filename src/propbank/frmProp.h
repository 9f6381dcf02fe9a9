#pragma once
// Placeholder until the component selection window lands.
namespace tv {
// Sets the component selection window up for the current PropertyMode
// (buttons, width, list of selected components) and shows it.
void ShowComponentSelection();
}
