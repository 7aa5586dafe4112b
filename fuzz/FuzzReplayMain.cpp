// Plays saved inputs through a fuzz target's entry point, for the ordinary builds: each argument is
// a file, or a directory whose files are played in name order. A failing input ends the program as
// it ends the fuzzer.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size);

namespace
{
bool Replay(const std::filesystem::path& Path)
{
    std::ifstream File(Path, std::ios::binary);
    if (!File)
    {
        std::fprintf(stderr, "cannot read %s\n", Path.c_str());
        return false;
    }
    const std::string Bytes((std::istreambuf_iterator<char>(File)), std::istreambuf_iterator<char>());
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(Bytes.data()), Bytes.size());
    return true;
}
} // namespace

int main(int ArgumentCount, char** Arguments)
{
    int Played = 0;
    for (int Index = 1; Index < ArgumentCount; ++Index)
    {
        const std::filesystem::path Path(Arguments[Index]);
        std::vector<std::filesystem::path> Files;
        if (std::filesystem::is_directory(Path))
        {
            for (const auto& Entry : std::filesystem::directory_iterator(Path))
            {
                if (Entry.is_regular_file())
                {
                    Files.push_back(Entry.path());
                }
            }
            std::sort(Files.begin(), Files.end());
        }
        else
        {
            Files.push_back(Path);
        }
        for (const std::filesystem::path& File : Files)
        {
            if (!Replay(File))
            {
                return 1;
            }
            ++Played;
        }
    }
    std::printf("%d inputs played\n", Played);
    return Played > 0 ? 0 : 1;
}
