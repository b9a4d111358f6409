#pragma once
// A scratch program folder, entered once for the whole run: the document reads its pictures and
// scenario files from the program folder.
//
// Entering it moves the working folder under libFuzzer, which reads and writes the folders and files
// it was given by those names all run long (the seed inputs, the corpus it reloads and adds to, the
// crash files): a relative name would then point into the scratch folder, and the run would end at
// the first reload. So a target that includes this header (once, from its one file) has libFuzzer
// make every path among its arguments absolute before it reads them.
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "model/AppHelpers.h"
#include "tests/fuzz/ScratchFolder.h"

inline const ScratchFolder& ProgramFolder() {
    static const ScratchFolder folder;
    static const bool entered = [] {
        if (::chdir((folder / "").c_str()) != 0) std::abort();
        StoreAppFolder();
        return true;
    }();
    (void)entered;
    return folder;
}

// The arguments with every input path absolute: the inputs (corpus folders and files), each file of
// a -seed_inputs list and the value of every libFuzzer flag that names a file, a folder or a
// prefix of one. The flags after -ignore_remaining_args=1 belong to the target and stay as given.
inline std::vector<std::string> AbsoluteFuzzArguments(const std::vector<std::string>& arguments,
                                                      const std::string& workingFolder) {
    static constexpr std::string_view kPathFlags[] = {
        "artifact_prefix",     "exact_artifact_path", "dict",      "merge_control_file", "features_dir",
        "mutation_graph_file", "data_flow_trace",     "stop_file",
    };
    auto absolute = [&](std::string_view path) {
        return path.empty() || path.front() == '/' ? std::string(path) : workingFolder + "/" + std::string(path);
    };
    std::vector<std::string> result;
    bool targetsOwn = false;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (i == 0 || targetsOwn) {
            result.push_back(argument);
            continue;
        }
        if (argument.empty() || argument.front() != '-') {
            result.push_back(absolute(argument));
            continue;
        }
        const size_t equals = argument.find('=');
        const std::string_view name =
            std::string_view(argument).substr(1, equals == std::string::npos ? 0 : equals - 1);
        const std::string_view value = equals == std::string::npos ? "" : std::string_view(argument).substr(equals + 1);
        std::string made = argument;
        if (name == "seed_inputs") {
            // A comma list of files, or @ and a file that lists them.
            made = "-seed_inputs=";
            if (!value.empty() && value.front() == '@') {
                made += "@" + absolute(value.substr(1));
            } else {
                for (size_t at = 0; at <= value.size();) {
                    size_t end = value.find(',', at);
                    if (end == std::string_view::npos) end = value.size();
                    if (at > 0) made += ",";
                    made += absolute(value.substr(at, end - at));
                    at = end + 1;
                }
            }
        } else {
            for (std::string_view flag : kPathFlags)
                if (name == flag) made = "-" + std::string(flag) + "=" + absolute(value);
        }
        if (name == "ignore_remaining_args" && value == "1") targetsOwn = true;
        result.push_back(std::move(made));
    }
    return result;
}

// libFuzzer calls this before it reads its arguments; the new ones live for the whole run.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    static std::vector<std::string> arguments;
    static std::vector<char*> pointers;
    arguments =
        AbsoluteFuzzArguments(std::vector<std::string>(*argv, *argv + *argc), std::filesystem::current_path().string());
    for (std::string& argument : arguments)
        pointers.push_back(argument.data());
    pointers.push_back(nullptr);
    *argv = pointers.data();
    return 0;
}
