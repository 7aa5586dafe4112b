#pragma once

class UObject;

// Gives Object the settings of Template, an object of Object's class: the value of every editable
// property of that class and its bases. Instanced references are left alone, since the object they
// name belongs to the template.
void CopyTemplateSettings(UObject& Object, const UObject& Template);
