// twin.cpp - see twin.h.

#include "twin.h"

#include "slider_look.h"
#include "xtools.h"

#include <sstream>

namespace twin {

// Both axes are counted from the slider's bottom-left corner and turned into y-down window pixels.
// A vertical slider at (10, 20), 30 wide and 200 high, has across 15, so along 0 gives (25, 219)
// and along 199 gives (25, 20). The - 1 keeps along 0 on the last row inside the slider instead of
// one below it.
void Slider::point(int along, int *x, int *y) const
{
    int across = thickness() / 2;
    *x = rect.x + (vertical ? across : along);
    *y = rect.y + rect.height - 1 - (vertical ? along : across);
}

// ---- the Linux build ----

::testing::AssertionResult Recording::start(const std::string &path,
                                            const std::vector<std::string> &args)
{
    // Kept so that replay can start the Windows build with the same command line.
    args_ = args;
    std::string error;
    if (!e2e::launch(&app_, path, args, &error, ".*"))
        return ::testing::AssertionFailure() << error;
    // Records the start as the first Seen, before any action; this is what keeps seen_ one entry
    // ahead of actions_.
    return observe(kQuiet);
}

// Reads the latest Seen, so start must have succeeded first. An index past the last slider gives a
// default Slider instead of an error, and a square sub-window counts as horizontal.
Slider Recording::slider(size_t i) const
{
    Slider s;
    if (i < now().sliders.size()) {
        s.rect = now().sliders[i];
        s.vertical = s.rect.height > s.rect.width;
    }
    return s;
}

// Works on the picture recorded after the last action, not on the live window, so it reports what
// the last observe settled on.
int Recording::knobAlong(size_t i) const
{
    if (i >= now().pictures.size())
        return -1;
    Slider s = slider(i);
    // The cropped picture starts at (0, 0), while point adds the rect's corner; left in place,
    // that corner would shift every lookup by the slider's position in the window.
    s.rect.x = s.rect.y = 0;  // the slider's own picture
    const e2e::Image &picture = now().pictures[i];
    int first = -1, last = -1;
    for (int along = 0; along < s.length(); along++) {
        int x, y;
        s.point(along, &x, &y);
        e2e::Rgb c = picture.at(x, y);
        if (c == e2e::kKnobFace || c == e2e::kKnobFaceLit) {
            // Only the outermost face pixels count, so other colours between them do no harm. With
            // the knob at 100 the face runs from 83 to 119: (83 + 119) / 2 is 101, less 1 is 100.
            if (first < 0)
                first = along;
            last = along;
        }
    }
    // The face runs from knob - 17 to knob + 19.
    return first < 0 ? -1 : (first + last) / 2 - 1;
}

// Sends the action's input to the program whose top-level window is
// window; false if it could not be sent.
static bool send(Display *dpy, Window window, const Action &action)
{
    // Button actions carry no position: they act wherever the pointer already is, so a script has
    // to move it first. Moves, keys and the close pass on whether the helper managed it; the other
    // kinds count as sent.
    switch (action.kind) {
    case Action::Move:
        return e2e::movePointer(dpy, window, action.x, action.y);
    case Action::Press:
        e2e::pressButton(dpy, action.button);
        return true;
    case Action::Release:
        e2e::releaseButton(dpy, action.button);
        return true;
    case Action::Click:
        e2e::clickButton(dpy, action.button);
        return true;
    case Action::Key:
        return e2e::typeKey(dpy, action.key);
    case Action::Resize:
        e2e::resizeWindow(dpy, window, action.x, action.y);
        return true;
    case Action::Close:
        return robust::closeWindow(dpy, window);
    }
    return false;
}

::testing::AssertionResult Recording::act(const Action &action, double quiet)
{
    // An action joins the list only once it has been sent. If a later step here fails, the action
    // stays without a Seen of its own, so a recording is fit for replay only when every call on it
    // succeeded.
    if (!send(app_.dpy, app_.window, action))
        return ::testing::AssertionFailure() << "cannot send " << action.what;
    actions_.push_back(action);
    // Waits for the window to take its new size before observing; otherwise a slow resize could
    // let the old picture stay still long enough to be recorded as the result.
    if (action.kind == Action::Resize) {
        e2e::Rect seen;
        e2e::Rect want = {0, 0, action.x, action.y};
        if (!e2e::waitUntil([&] { return (seen = app_.rect()) == want; }, e2e::kTimeout))
            return ::testing::AssertionFailure()
                   << "the window is " << e2e::describe(seen) << " after a resize to "
                   << e2e::describe(want);
    }
    // closed_ is set before anything else so that observe, called at the end, no longer asks the
    // server about a window that is gone. It still collects the lines printed on the way out.
    if (action.kind == Action::Close) {
        closed_ = true;
        if (!e2e::waitUntil([&] { return !app_.program.running(); }, e2e::kTimeout))
            return ::testing::AssertionFailure() << "still running after the close";
        e2e::ExitInfo exit = app_.program.exitInfo();
        if (!exit.exited || exit.code != 0)
            return ::testing::AssertionFailure()
                   << "after the close the program " << app_.program.describeExit();
    }
    return observe(quiet);
}

// The part of a whole-window picture that rect covers, origin (0, 0).
static e2e::Image crop(const e2e::Image &image, const e2e::Rect &rect)
{
    e2e::Image part;
    part.width = rect.width;
    part.height = rect.height;
    part.source = image.source;
    for (int y = rect.y; y < rect.y + rect.height; y++)
        for (int x = rect.x; x < rect.x + rect.width; x++) {
            e2e::Rgb c = image.at(x, y);
            // Pixels are appended row by row, three bytes each in the order r, g, b, so the loops
            // must keep y outside and x inside.
            part.rgb.push_back((uint8_t)c.r);
            part.rgb.push_back((uint8_t)c.g);
            part.rgb.push_back((uint8_t)c.b);
        }
    return part;
}

::testing::AssertionResult Recording::observe(double quiet)
{
    Seen seen;
    e2e::Program &program = app_.program;
    // Until nothing has been printed for quiet seconds and the picture,
    // sub-windows included, has stayed the same for a while.
    const double still = 0.15;
    // Serves only to notice new output while waiting. Lines that arrived between the action and
    // this point are not lost, since printed_ marks where the recording left off.
    size_t count = program.lines().size();
    // Both clocks start now, so even a program that does nothing is watched for at least quiet
    // seconds.
    double printedAt = e2e::now(), changedAt = printedAt;
    // Each new line or changed picture restarts its own clock, and both must run out. With quiet
    // 0.2, a last line at 0.00 s and a last change at 0.10 s, the wait ends at about 0.25 s, when
    // the picture has been still for 0.15 s.
    bool over = e2e::waitUntil([&] {
        double t = e2e::now();
        if (program.lines().size() != count) {
            count = program.lines().size();
            printedAt = t;
        }
        e2e::Image next;
        // A failed grab counts as a change, so the wait cannot end on a picture that was not read.
        // After a close only the printing is watched.
        if (!closed_ &&
            (!e2e::grab(app_.dpy, app_.window, e2e::Rect(), &next) || !(next == seen.screen))) {
            seen.screen = next;
            changedAt = t;
        }
        return t - printedAt >= quiet && t - changedAt >= still;
    }, 60, 0.02);
    if (!over)
        return ::testing::AssertionFailure() << "the program goes on printing or drawing";
    std::vector<e2e::Line> lines = program.lines();
    for (size_t i = printed_; i < lines.size(); i++)
        seen.lines.push_back(lines[i].text);
    printed_ = lines.size();
    // After a close the window keeps its default width of 0, which replay takes as the sign that
    // there are no pictures to compare.
    if (!closed_) {
        seen.window = app_.rect();
        for (Window sub : e2e::subWindows(app_.dpy, app_.window)) {
            e2e::Rect r;
            if (!e2e::windowRect(app_.dpy, sub, &r))
                return ::testing::AssertionFailure() << "a sub-window went away";
            // The two lists grow together, so the same index means the same slider in both. The
            // picture is cut from the settled screen, not grabbed anew, so it belongs to the same
            // moment.
            seen.sliders.push_back(r);
            seen.pictures.push_back(crop(seen.screen, r));
        }
    }
    seen_.push_back(seen);
    return ::testing::AssertionSuccess();
}

namespace {

// Fields a kind does not use keep their defaults; the callers fill in the rest.
Action action(Action::Kind kind, const std::string &what)
{
    Action a;
    a.kind = kind;
    a.what = what;
    return a;
}

}  // namespace

::testing::AssertionResult Recording::move(int x, int y, const std::string &what)
{
    Action a = action(Action::Move, what);
    a.x = x;
    a.y = y;
    return act(a, kQuiet);
}

::testing::AssertionResult Recording::moveAlong(size_t i, int along,
                                                const std::string &what)
{
    // Checked here because slider would return a default Slider for a bad index and the pointer
    // would go to a place that means nothing.
    if (i >= now().sliders.size())
        return ::testing::AssertionFailure() << "no slider " << i;
    int x, y;
    slider(i).point(along, &x, &y);
    return move(x, y, what);
}

::testing::AssertionResult Recording::press(int button, const std::string &what,
                                            double quiet)
{
    Action a = action(Action::Press, what);
    a.button = button;
    // A held press needs a quiet time longer than the auto-repeat delay, or observe would take the
    // pause before the first repeat for the end of the action.
    return act(a, quiet);
}

::testing::AssertionResult Recording::release(int button, const std::string &what)
{
    Action a = action(Action::Release, what);
    a.button = button;
    return act(a, kQuiet);
}

::testing::AssertionResult Recording::click(int button, const std::string &what)
{
    Action a = action(Action::Click, what);
    a.button = button;
    return act(a, kQuiet);
}

::testing::AssertionResult Recording::key(const std::string &keysym)
{
    Action a = action(Action::Key, "the key " + keysym);
    a.key = keysym;
    return act(a, kQuiet);
}

::testing::AssertionResult Recording::resize(int width, int height)
{
    Action a = action(Action::Resize, "a resize to " + std::to_string(width) + " x " +
                                          std::to_string(height));
    // For a resize, x and y carry the width and height, not a position.
    a.x = width;
    a.y = height;
    return act(a, kQuiet);
}

::testing::AssertionResult Recording::close()
{
    return act(action(Action::Close, "the close"), kQuiet);
}

// ---- the Windows build ----

namespace {

// Differences of one picture from another, counted, with the first few.
struct Differences {
    int count = 0;
    std::ostringstream first;
    void add(int x, int y, const e2e::Rgb &seen, const e2e::Rgb &want)
    {
        // Counts every difference but describes only the first five: with seven, count is 7 and
        // the text lists 5.
        if (count++ < 5)
            first << "\n    (" << x << ", " << y << "): " << e2e::describe(seen)
                  << ", Linux " << e2e::describe(want);
    }
};

// The Windows side of a Seen, without its lines; pictures are matched to the recorded sliders by
// index.
struct Shown {
    e2e::Rect window;
    std::vector<e2e::Image> pictures;  // of the off-screen windows
    e2e::Image screen;
};

bool grabShown(const wine::App &app, Shown *shown)
{
    shown->window = app.rect();
    // replay polls with the same Shown again and again, so the pictures of the round before have
    // to go first. When this function returns false, the contents are incomplete and not to be
    // compared.
    shown->pictures.clear();
    for (Window w : wine::offscreenWindows(app.dpy)) {
        shown->pictures.push_back(e2e::Image());
        if (!wine::grabOffscreen(app.dpy, w, &shown->pictures.back()))
            return false;
    }
    return e2e::grab(app.dpy, app.window, e2e::Rect(), &shown->screen);
}

// Empty if the Windows build shows what the Linux build showed; otherwise
// what differs, with PNGs of both pictures if save.
std::string difference(const Shown &shown, const Seen &seen, bool save)
{
    auto pictures = [&](const e2e::Image &onWindows, const e2e::Image &onLinux,
                        const char *what) {
        // While replay polls, it only asks whether anything differs; files are written only for
        // the final message.
        if (!save)
            return std::string();
        return "\n  Windows " + e2e::saveArtifact(onWindows, std::string("windows-") + what) +
               "\n  Linux " + e2e::saveArtifact(onLinux, std::string("linux-") + what);
    };
    // The checks run from coarse to fine and stop at the first mismatch. The order matters: the
    // pixel loops use the Linux sizes and indices for both sides, which holds only once window,
    // slider count and slider sizes have been found equal.
    std::ostringstream why;
    if (!(shown.window == seen.window)) {
        why << "the window is " << e2e::describe(shown.window) << ", on Linux "
            << e2e::describe(seen.window);
        return why.str();
    }
    if (shown.pictures.size() != seen.pictures.size()) {
        why << shown.pictures.size() << " off-screen windows, " << seen.pictures.size()
            << " sliders on Linux";
        return why.str();
    }
    for (size_t i = 0; i < seen.pictures.size(); i++) {
        const e2e::Image &have = shown.pictures[i], &want = seen.pictures[i];
        if (have.width != want.width || have.height != want.height) {
            why << "slider " << i << " is " << have.width << " x " << have.height
                << ", on Linux " << want.width << " x " << want.height;
            return why.str();
        }
        Differences d;
        for (int y = 0; y < want.height; y++)
            for (int x = 0; x < want.width; x++)
                if (have.at(x, y) != want.at(x, y))
                    d.add(x, y, have.at(x, y), want.at(x, y));
        if (d.count) {
            why << d.count << " of " << want.width * want.height << " pixels of slider "
                << i << " (" << e2e::describe(seen.sliders[i])
                << ") differ, in its own pixels:" << d.first.str()
                << pictures(have, want, "slider");
            return why.str();
        }
    }
    // The screen, outside the sliders' places: Wine shows there what lay
    // beneath, not the slider.
    Differences d;
    for (int y = 0; y < seen.window.height; y++) {
        for (int x = 0; x < seen.window.width; x++) {
            bool inSlider = false;
            // The far edges are exclusive: a slider at x 10 and 30 wide covers columns 10 to 39.
            for (const e2e::Rect &r : seen.sliders)
                if (x >= r.x && y >= r.y && x < r.x + r.width && y < r.y + r.height)
                    inSlider = true;
            e2e::Rgb have = shown.screen.at(x, y), want = seen.screen.at(x, y);
            if (!inSlider && have != want)
                d.add(x, y, have, want);
        }
    }
    if (d.count) {
        why << d.count << " pixels of the window on the screen differ:" << d.first.str()
            << pictures(shown.screen, seen.screen, "screen");
        return why.str();
    }
    return "";
}

}  // namespace

::testing::AssertionResult replay(const Recording &recording, const std::string &wine,
                                  const std::string &exe)
{
    // Needs a recording whose start succeeded, as seen[0] is read at once to tell the launch how
    // many sliders to expect.
    const std::vector<Seen> &seen = recording.seen();
    wine::App app;
    std::string error;
    if (!wine::launch(&app, wine, exe, recording.args(), seen[0].sliders.size(), &error))
        return ::testing::AssertionFailure() << error;
    size_t printed = 0;
    for (size_t step = 0; step < seen.size(); step++) {
        // Step 0 is the start and sends nothing; step n compares against what action n - 1 led to.
        std::string after = step == 0 ? "the start" : recording.actions()[step - 1].what;
        if (step > 0 && !send(app.dpy, app.window, recording.actions()[step - 1]))
            return ::testing::AssertionFailure() << "cannot send " << after;
        // The same lines, in order.
        const Seen &want = seen[step];
        size_t total = printed + want.lines.size();
        // The result is not needed: if time runs out, the comparison below shows the missing line
        // as "(nothing)".
        e2e::waitUntil([&] { return app.program.lines().size() >= total; },
                       e2e::kTimeout);
        std::vector<e2e::Line> lines = app.program.lines();
        for (size_t i = 0; i < want.lines.size(); i++) {
            std::string line = printed + i < lines.size() ? lines[printed + i].text
                                                          : "(nothing)";
            if (line != want.lines[i])
                return ::testing::AssertionFailure()
                       << "after " << after << " the Windows build printed\n  " << line
                       << "\nwhere the Linux build printed\n  " << want.lines[i] << "\n"
                       << app.program.transcript();
        }
        printed = total;
        if (want.window.width == 0)
            continue;
        // The same pictures.
        Shown shown;
        bool read = false;
        // Lines may arrive before the drawing is done, so the picture is read repeatedly until it
        // matches or time runs out. read tells a real difference from a grab that failed in the
        // last round.
        bool same = e2e::waitUntil([&] {
            read = grabShown(app, &shown);
            return read && difference(shown, want, false).empty();
        }, e2e::kTimeout, 0.02);
        if (!same)
            return ::testing::AssertionFailure()
                   << "after " << after << ", Windows and Linux differ: "
                   << (read ? difference(shown, want, true) : "nothing could be read");
        // A line more than the Linux build printed, by the time the
        // picture matches, belongs to this step, not to the next one.
        lines = app.program.lines();
        // Not reached for the step after a close, which has no picture; the check at the end of
        // the function covers its extra lines.
        if (lines.size() > printed)
            return ::testing::AssertionFailure()
                   << "after " << after << " the Windows build printed one line more\n  "
                   << lines[printed].text << "\n" << app.program.transcript();
    }
    if (recording.closed()) {
        // Wine takes a while to end a program whose window closed.
        if (!e2e::waitUntil([&] { return !app.program.running(); }, 2 * e2e::kTimeout))
            return ::testing::AssertionFailure() << "still running after the close";
        e2e::ExitInfo exit = app.program.exitInfo();
        if (!exit.exited || exit.code != 0)
            return ::testing::AssertionFailure()
                   << "after the close the program " << app.program.describeExit();
        // The window ended with the program, so app must not go on holding its id.
        app.window = 0;
    } else {
        // Gives a late extra line the same time the recording allowed, returning early if one
        // comes. The check below judges the outcome, so the result is not used here.
        e2e::waitUntil([&] { return app.program.lines().size() > printed; },
                       Recording::kQuiet);
    }
    if (app.program.lines().size() != printed)
        return ::testing::AssertionFailure()
               << "the Windows build printed more than the Linux build:\n"
               << app.program.transcript();
    return ::testing::AssertionSuccess();
}

}  // namespace twin
