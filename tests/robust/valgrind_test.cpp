// valgrind_test.cpp - each program through one scenario under valgrind's
// memcheck: start, drag, page, turn the wheel, resize down to 1 x 1 and
// back, then close the window and let it exit, which ends with the leak
// check.
//
// Judged by the stack frames of valgrind's XML report. A report is ours
// when, walking out from where it happened (or for a leak, from the
// allocation), the first frame that is not valgrind's or the C and C++
// runtime's lies in our sources (vexi/, cube-near/, box-grid/, the test
// clients) or in the program's own binary. An uninitialised value is also
// ours when it was created by our code. Our errors and our definite
// leaks must be none; the others (Mesa's, GLUT's, the X libraries') are
// listed and counted. valgrind.supp silences the known ones.

#include "rig.h"
#include "xtools.h"

#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <map>
#include <sstream>

namespace {

struct Subject {
    const char *name;
    const char *path;
    bool keys;  // has a keyboard callback
};

void PrintTo(const Subject &s, std::ostream *os) { *os << s.path; }

const Subject subjects[] = {
    {"cube_near_fixed", CUBE_NEAR_FIXED, true},
    {"cube_near_tracking", CUBE_NEAR_TRACKING, true},
    {"cube_near_halfway", CUBE_NEAR_HALFWAY, true},
    {"box_grid", BOX_GRID, false},
};

// Everything runs some 20 to 50 times slower under memcheck.
const double kSlow = 120.0;  // s

// ---- valgrind's XML ----

struct Frame {
    std::string obj, fn, dir, file;
    int line = 0;
};

struct Report {
    std::string kind;  // InvalidRead, UninitCondition, Leak_DefinitelyLost...
    std::string what;
    std::vector<std::vector<Frame>> stacks;  // where; then origin or others
};

// The text between <tag> and </tag> from pos on; false if there is none
// before limit.
bool element(const std::string &xml, const std::string &tag, size_t *pos,
             size_t limit, std::string *out)
{
    std::string open = "<" + tag + ">", close = "</" + tag + ">";
    size_t a = xml.find(open, *pos);
    if (a == std::string::npos || a >= limit)
        return false;
    a += open.size();
    size_t b = xml.find(close, a);
    if (b == std::string::npos || b > limit)
        return false;
    *out = xml.substr(a, b - a);
    *pos = b + close.size();
    return true;
}

std::string field(const std::string &xml, const std::string &tag)
{
    size_t pos = 0;
    std::string out;
    element(xml, tag, &pos, xml.size(), &out);
    return out;
}

std::vector<Report> parseReports(const std::string &xml)
{
    std::vector<Report> reports;
    size_t pos = 0;
    std::string error;
    while (element(xml, "error", &pos, xml.size(), &error)) {
        Report r;
        r.kind = field(error, "kind");
        r.what = field(error, "what");
        if (r.what.empty())
            r.what = field(field(error, "xwhat"), "text");
        size_t at = 0;
        std::string stack;
        while (element(error, "stack", &at, error.size(), &stack)) {
            std::vector<Frame> frames;
            size_t f = 0;
            std::string frame;
            while (element(stack, "frame", &f, stack.size(), &frame)) {
                Frame fr;
                fr.obj = field(frame, "obj");
                fr.fn = field(frame, "fn");
                fr.dir = field(frame, "dir");
                fr.file = field(frame, "file");
                fr.line = atoi(field(frame, "line").c_str());
                frames.push_back(fr);
            }
            r.stacks.push_back(frames);
        }
        reports.push_back(r);
    }
    return reports;
}

bool startsWith(const std::string &s, const std::string &prefix)
{
    return s.compare(0, prefix.size(), prefix) == 0;
}

// valgrind's own replacements and the language runtimes: not where a
// fault is decided.
bool isRuntime(const Frame &f)
{
    std::string obj = f.obj.substr(f.obj.rfind('/') + 1);
    for (const char *lib : {"vgpreload_", "libc.so", "ld-linux", "libstdc++",
                            "libgcc_s", "libm.so"})
        if (startsWith(obj, lib))
            return true;
    return false;
}

bool isOurs(const Frame &f, const std::string &program)
{
    std::string root = VEXI_SOURCE_DIR;
    for (const char *dir : {"/vexi", "/cube-near", "/box-grid", "/tests/clients"})
        if (startsWith(f.dir, root + dir))
            return true;
    return !f.obj.empty() && f.obj == program;
}

// The first frame that decides, or null.
const Frame *deciding(const std::vector<Frame> &stack)
{
    for (const Frame &f : stack)
        if (!isRuntime(f))
            return &f;
    return nullptr;
}

bool reportIsOurs(const Report &r, const std::string &program)
{
    if (r.stacks.empty())
        return false;
    const Frame *f = deciding(r.stacks[0]);
    if (f && isOurs(*f, program))
        return true;
    // An uninitialised value: where it was created.
    if (startsWith(r.kind, "Uninit") && r.stacks.size() > 1) {
        f = deciding(r.stacks[1]);
        return f && isOurs(*f, program);
    }
    return false;
}

std::string describe(const Report &r)
{
    std::ostringstream s;
    s << r.kind << ": " << r.what << "\n";
    for (size_t i = 0; i < r.stacks.size(); i++) {
        s << (i ? "  and\n" : "");
        for (const Frame &f : r.stacks[i]) {
            s << "    " << (f.fn.empty() ? "???" : f.fn);
            if (!f.file.empty())
                s << " (" << f.dir << "/" << f.file << ":" << f.line << ")";
            else if (!f.obj.empty())
                s << " (" << f.obj << ")";
            s << "\n";
        }
    }
    return s.str();
}

bool readFile(const std::string &path, std::string *text)
{
    std::ifstream in(path);
    if (!in)
        return false;
    std::stringstream s;
    s << in.rdbuf();
    *text = s.str();
    return true;
}

// ---- the scenario ----

class UnderValgrind : public ::testing::TestWithParam<Subject> {};

TEST_P(UnderValgrind, NoErrorAndNoDefiniteLeakInOurCode)
{
    const Subject &subject = GetParam();
    std::string valgrind = VALGRIND;
    ASSERT_FALSE(valgrind.empty() || access(valgrind.c_str(), X_OK) != 0)
        << "valgrind not found; install it (scripts/deps.sh lists it)";
    Display *dpy = e2e::server().display();
    ASSERT_NE(nullptr, dpy);

    mkdir(VALGRIND_LOGS, 0755);
    std::string xml = std::string(VALGRIND_LOGS) + "/" + subject.name + ".xml";
    unlink(xml.c_str());
    e2e::Program program;
    std::string error;
    ASSERT_TRUE(program.start(valgrind,
                              {"--tool=memcheck", "--leak-check=full",
                               "--show-leak-kinds=definite,indirect,possible",
                               "--track-origins=yes",
                               // Mesa's driver is unloaded at exit; keep its
                               // symbols for the leak report.
                               "--keep-debuginfo=yes",
                               // llvmpipe runs code it generates.
                               "--smc-check=all-non-file",
                               "--num-callers=40",
                               std::string("--suppressions=") + VALGRIND_SUPPRESSIONS,
                               "--xml=yes", "--xml-file=" + xml, subject.path},
                              e2e::server().name(), &error))
        << error;

    ASSERT_TRUE(program.waitLine(e2e::reshapeLine(500, 520), kSlow))
        << program.describeExit() << "\n" << program.transcript();
    Window window = e2e::findWindow(dpy, subject.path, kSlow);
    ASSERT_NE(0u, window) << program.transcript();
    std::vector<Window> subs;
    ASSERT_TRUE(e2e::waitUntil(
        [&] { return !(subs = e2e::subWindows(dpy, window)).empty(); }, kSlow));
    e2e::Rect slider{10, 0, 480, 20}, seen;
    ASSERT_TRUE(e2e::waitRect(dpy, subs[0], slider, kSlow, &seen))
        << "slider at " << e2e::describe(seen);
    e2e::Image image;
    ASSERT_TRUE(e2e::waitSettled(dpy, window, e2e::Rect(), &image, kSlow, 0.5));

    // Drag the first knob (at x 33 for a fraction 0, 248 for 0.5) and page
    // its trough on both sides; one line per press and per motion.
    int knob = std::string(subject.name) == "box_grid" ? 248 : 33;
    struct Step {
        int x;         // window px, on the first slider (y 10)
        int button;    // X button pressed there, 0 only moves
        bool release;  // released afterwards
    } steps[] = {
        {knob, 1, false},       // on the knob: a drag begins
        {knob + 40, 0, false},  // drag
        {knob + 80, 0, false},
        {knob + 80, 0, true},   // release
        {480, 1, true},         // trough after the knob: a page
        {14, 3, true},          // before it, right button
        {250, 4, true},         // wheel up
        {250, 5, true},         // wheel down
    };
    for (const Step &step : steps) {
        ASSERT_TRUE(e2e::movePointer(dpy, window, step.x, 10));
        if (step.button)
            e2e::pressButton(dpy, step.button);
        if (step.release)
            e2e::releaseButton(dpy, step.button ? step.button : 1);
    }
    ASSERT_TRUE(program.waitLineMatching("We got a \"slider1?\\(.*", kSlow))
        << program.describeExit() << "\n" << program.transcript();

    for (auto size : {std::make_pair(300, 300), std::make_pair(1, 1),
                      std::make_pair(69, 69), std::make_pair(500, 520)}) {
        e2e::resizeWindow(dpy, window, size.first, size.second);
        ASSERT_TRUE(program.waitLine(e2e::reshapeLine(size.first, size.second), kSlow))
            << program.describeExit() << "\n" << program.transcript();
    }
    if (subject.keys) {
        ASSERT_TRUE(e2e::movePointer(dpy, window, 250, 270));
        ASSERT_TRUE(e2e::typeKey(dpy, "o"));
        ASSERT_TRUE(program.waitLine("We got a \"keyboard(o, 250, 270)\" event", kSlow));
    }

    ASSERT_TRUE(robust::closeWindow(dpy, window));
    bool ended = e2e::waitUntil([&] { return !program.running(); }, kSlow, 0.05);
    e2e::ExitInfo info = program.stop();
    ASSERT_TRUE(ended) << "still running after WM_DELETE_WINDOW";
    EXPECT_TRUE(info.exited && info.code == 0) << program.describeExit();

    std::string text;
    ASSERT_TRUE(readFile(xml, &text)) << "no report at " << xml << "\n"
                                      << program.transcript();
    ASSERT_NE(std::string::npos, text.find("</valgrindoutput>"))
        << "report " << xml << " is incomplete";
    std::vector<Report> reports = parseReports(text);
    // Ours and an error or a definite leak: a failure. Ours and only
    // indirectly or possibly lost: counted (it hangs off a lost block,
    // which is reported by itself). Not ours: counted by kind.
    std::map<std::string, int> theirs;
    int ours = 0, oursNotDefinite = 0;
    for (const Report &r : reports) {
        if (!reportIsOurs(r, subject.path)) {
            theirs[r.kind]++;
        } else if (startsWith(r.kind, "Leak_") && r.kind != "Leak_DefinitelyLost") {
            oursNotDefinite++;
        } else {
            ours++;
            ADD_FAILURE() << "in our code: " << describe(r);
        }
    }
    int suppressed = 0;
    size_t at = 0;
    std::string pair;
    std::string counts = field(text, "suppcounts");
    while (element(counts, "pair", &at, counts.size(), &pair))
        suppressed += atoi(field(pair, "count").c_str());

    std::ostringstream summary;
    summary << subject.name << " under memcheck: " << reports.size()
            << " reports, " << ours << " errors or definite leaks in our code, "
            << oursNotDefinite << " other leaks in our code; " << suppressed
            << " suppressed; not ours:";
    for (const auto &kv : theirs)
        summary << " " << kv.first << " " << kv.second;
    if (theirs.empty())
        summary << " none";
    printf("%s\nfull report: %s\n", summary.str().c_str(), xml.c_str());
    RecordProperty("reports", (int)reports.size());
    RecordProperty("ours", ours);
    RecordProperty("suppressed", suppressed);
    for (const Report &r : reports)
        if (!reportIsOurs(r, subject.path))
            printf("not ours: %s", describe(r).c_str());
}

INSTANTIATE_TEST_SUITE_P(Programs, UnderValgrind, ::testing::ValuesIn(subjects),
                         [](const ::testing::TestParamInfo<Subject> &info) {
                             return std::string(info.param.name);
                         });

}  // namespace
