#include "propbank/frmProp.h"
namespace tv {
void ShowComponentSelection() {}
}
