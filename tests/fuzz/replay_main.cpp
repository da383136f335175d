/* replay_main.cpp - runs the fuzz target on saved inputs, for compilers
   without libFuzzer.

   Usage: vexi_fuzz_replay PATH...
   Each PATH is an input file or a directory whose regular files are all
   inputs (not recursive; names starting with '.' are skipped). Inputs run
   in sorted order; a broken promise aborts with the target's message.
   Exits 0 when every input ran, 1 on a path that cannot be read or when
   no input was found at all. */

#include <dirent.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>

#include <algorithm>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);

static bool readFile(const std::string &path, std::vector<uint8_t> *bytes)
{
    FILE *f = fopen(path.c_str(), "rb");
    if (!f)
        return false;
    bytes->clear();
    uint8_t buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, f)) > 0)
        bytes->insert(bytes->end(), buffer, buffer + n);
    bool ok = !ferror(f);
    fclose(f);
    return ok;
}

static bool collect(const std::string &path, std::vector<std::string> *files)
{
    struct stat st;
    if (stat(path.c_str(), &st) != 0)
        return false;
    if (!S_ISDIR(st.st_mode)) {
        files->push_back(path);
        return true;
    }
    DIR *dir = opendir(path.c_str());
    if (!dir)
        return false;
    std::vector<std::string> found;
    while (struct dirent *e = readdir(dir)) {
        if (e->d_name[0] == '.')
            continue;
        std::string file = path + "/" + e->d_name;
        if (stat(file.c_str(), &st) == 0 && S_ISREG(st.st_mode))
            found.push_back(file);
    }
    closedir(dir);
    std::sort(found.begin(), found.end());
    files->insert(files->end(), found.begin(), found.end());
    return true;
}

int main(int argc, char **argv)
{
    std::vector<std::string> files;
    for (int i = 1; i < argc; i++) {
        if (!collect(argv[i], &files)) {
            fprintf(stderr, "vexi_fuzz_replay: cannot read %s\n", argv[i]);
            return 1;
        }
    }
    if (files.empty()) {
        fprintf(stderr, "vexi_fuzz_replay: no inputs\n");
        return 1;
    }
    size_t bytes = 0;
    std::vector<uint8_t> data;
    for (const std::string &file : files) {
        if (!readFile(file, &data)) {
            fprintf(stderr, "vexi_fuzz_replay: cannot read %s\n", file.c_str());
            return 1;
        }
        fprintf(stderr, "%s (%zu bytes)\n", file.c_str(), data.size());
        // A copy of exactly the input's size, so that ASan catches a read
        // past its end.
        uint8_t *copy = (uint8_t *)malloc(data.size() ? data.size() : 1);
        if (!data.empty())
            memcpy(copy, data.data(), data.size());
        LLVMFuzzerTestOneInput(copy, data.size());
        free(copy);
        bytes += data.size();
    }
    printf("replayed %zu inputs, %zu bytes, no broken promise\n", files.size(),
           bytes);
    return 0;
}
