// Start-up of a window program: the time from starting it to its first window being mapped on the
// X display, and its proportional set size one second later. Runs are interleaved when a second
// command is given, so both see the same machine; medians are reported.
//
//   startup_bench [--runs N] COMMAND [ARGS...] [--versus OTHER [ARGS...]]
//
// DISPLAY must name a display without a window manager (Xvfb), so a map request is the mapping.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Sample {
  double mapMs = 0;
  double pssMiB = 0;
  double rssMiB = 0;
};

struct Connection {
  xcb_connection_t* xcb = nullptr;
  xcb_window_t root = 0;
  ~Connection() {
    if (xcb != nullptr) xcb_disconnect(xcb);
  }
};

// One line of the kernel's rollup of a process's mappings ("Pss:", "Rss:"), in MiB.
std::optional<double> RollupMiB(pid_t pid, const std::string& wanted) {
  std::ifstream rollup("/proc/" + std::to_string(pid) + "/smaps_rollup");
  std::string key;
  while (rollup >> key) {
    if (key == wanted) {
      double kib = 0;
      rollup >> kib;
      return kib / 1024;
    }
    rollup.ignore(1 << 20, '\n');
  }
  return std::nullopt;
}

pid_t Start(const std::vector<char*>& command) {
  const pid_t pid = fork();
  if (pid == 0) {
    std::freopen("/dev/null", "w", stdout);
    execvp(command[0], command.data());
    std::perror(command[0]);
    std::_Exit(127);
  }
  return pid;
}

void Stop(pid_t pid) {
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
}

// One run: waits for the first ordinary top-level window (not a menu or tool tip) to be mapped.
std::optional<Sample> Run(Connection& x, const std::vector<char*>& command) {
  const auto start = Clock::now();
  const pid_t pid = Start(command);
  if (pid < 0) return std::nullopt;
  std::optional<double> mapMs;
  while (!mapMs) {
    std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> event(xcb_wait_for_event(x.xcb), &std::free);
    if (!event) break;
    if ((event->response_type & 0x7f) != XCB_MAP_NOTIFY) continue;
    const auto* map = reinterpret_cast<const xcb_map_notify_event_t*>(event.get());
    if (map->event == x.root && map->override_redirect == 0) {
      mapMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    }
  }
  std::this_thread::sleep_for(std::chrono::seconds(1));
  const std::optional<double> pss = RollupMiB(pid, "Pss:");
  const std::optional<double> rss = RollupMiB(pid, "Rss:");
  Stop(pid);
  if (!mapMs || !pss || !rss) return std::nullopt;
  return Sample{*mapMs, *pss, *rss};
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

void Report(const std::string& name, const std::vector<Sample>& samples) {
  std::vector<double> map;
  std::vector<double> pss;
  std::vector<double> rss;
  for (const Sample& sample : samples) {
    map.push_back(sample.mapMs);
    pss.push_back(sample.pssMiB);
    rss.push_back(sample.rssMiB);
  }
  std::printf("%-40s  map %8.1f ms (fastest %.1f)   Pss %6.1f MiB   Rss %6.1f MiB   (%zu runs)\n", name.c_str(),
              Median(map), *std::min_element(map.begin(), map.end()), Median(pss), Median(rss), samples.size());
}

}  // namespace

int main(int argc, char** argv) {
  int runs = 7;
  std::vector<std::vector<char*>> commands(1);
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--runs" && i + 1 < argc && commands[0].empty()) {
      runs = std::max(1, std::atoi(argv[++i]));
    } else if (arg == "--versus") {
      commands.emplace_back();
    } else {
      commands.back().push_back(argv[i]);
    }
  }
  if (commands.back().empty()) {
    std::cerr << "usage: startup_bench [--runs N] COMMAND [ARGS...] [--versus OTHER [ARGS...]]\n";
    return 2;
  }
  Connection x;
  x.xcb = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(x.xcb) != 0) {
    std::cerr << "startup_bench: cannot connect to the X display (run it under Xvfb)\n";
    return 1;
  }
  x.root = xcb_setup_roots_iterator(xcb_get_setup(x.xcb)).data->root;
  const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_change_window_attributes(x.xcb, x.root, XCB_CW_EVENT_MASK, &mask);
  xcb_flush(x.xcb);

  for (auto& command : commands) command.push_back(nullptr);
  std::vector<std::vector<Sample>> samples(commands.size());
  for (int run = 0; run < runs; ++run) {
    for (std::size_t c = 0; c < commands.size(); ++c) {
      const std::optional<Sample> sample = Run(x, commands[c]);
      if (!sample) {
        std::cerr << "startup_bench: " << commands[c][0] << " mapped no window\n";
        return 1;
      }
      samples[c].push_back(*sample);
    }
  }
  for (std::size_t c = 0; c < commands.size(); ++c) {
    std::string name;
    for (char* const* word = commands[c].data(); *word != nullptr; ++word)
      name += (name.empty() ? "" : " ") + std::string(*word);
    Report(name, samples[c]);
  }
  return 0;
}
