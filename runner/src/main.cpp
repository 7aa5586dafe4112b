// bookplay: plays a level script against the book module through the stand-in engine.

#include "Runner/LevelPlayer.h"

#include <iostream>

int main(int ArgumentCount, char** Arguments)
{
    return RunBookplay(ArgumentCount, Arguments, std::cout, std::cerr);
}
