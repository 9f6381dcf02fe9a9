#pragma once
// Windows that work on the editor's flowsheet join this list so that they
// never outlive the editor: its close handling closes each of them, through
// its own close handling, before it empties the model.

namespace tv {

class Form;

void JoinEditorDependants(Form *form);
// Closes every dependant still open, in the order they joined.
void CloseEditorDependants();

} // namespace tv
