#pragma once

// Makes the sample assets loadable by path and loads those that are missing (see LoadSampleContent).
void CreateSampleAssets();
