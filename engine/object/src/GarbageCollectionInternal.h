#pragma once

namespace ObjectPrivate
{
// The test reset: destroys every object outside the packages of compiled-in types, after clearing
// every reflected reference to them from the objects that stay.
void DestroyAllButCompiledInTypes();
} // namespace ObjectPrivate
