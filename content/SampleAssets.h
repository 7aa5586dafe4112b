#pragma once

// Creates the sample assets that are missing (see LoadSampleContent).
void CreateSampleAssets();
