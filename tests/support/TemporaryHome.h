#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace mirewold::test
{
/** An empty home folder for as long as this lives, so that the presets and settings of whoever runs the tests stay
    untouched. With AllUsersRedirect linked in, the all-users settings lie in it too. Free of JUCE.
*/
class TemporaryHome
{
public:
    TemporaryHome()
    {
        std::filesystem::create_directories (path / "Documents");
        std::filesystem::create_directories (path / "all-users");
        setenv ("HOME", path.c_str(), 1);
    }

    TemporaryHome (const TemporaryHome&) = delete;

    ~TemporaryHome()
    {
        std::error_code ignored;
        std::filesystem::remove_all (path, ignored);
    }

    const std::filesystem::path path = makeFolder();
    const std::filesystem::path presetFolder = path / "Documents/Orvalen/Presets/MirewoldV2";

private:
    static std::filesystem::path makeFolder()
    {
        auto pattern = (std::filesystem::temp_directory_path() / "mirewold-XXXXXX").string();

        if (mkdtemp (pattern.data()) == nullptr)
            throw std::runtime_error ("cannot make a temporary home folder");

        return pattern;
    }
};
} // namespace mirewold::test
