// Chooses the simulated devices of tavrin-sim.
//
//   TAVRIN_SIM_DEVICES   comma-separated model names plugged at start,
//                        e.g. "KBD101RGB,KBD100RGB"; "Dongle+KBD155BTRGB"
//                        is a receiver with that keyboard behind it
//   TAVRIN_SIM_SCENARIO  path of a file with one model name per line (blank
//                        lines and lines starting with # are skipped). The
//                        file is watched while the program runs: the plugged
//                        devices follow its lines, so adding a line plugs a
//                        device and removing one unplugs it.
//
// An entry may carry flags after the model name, separated by spaces:
//   no-permission        the device cannot be opened for lack of permission,
//                        as a /dev/hidraw node without the udev rule
//
// Both may be given; the devices of the variable stay plugged throughout.

#include "hidsim.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <vector>

namespace {

std::vector<std::string> split(const std::string &text, char separator)
{
    std::vector<std::string> out;
    std::stringstream stream(text);
    std::string item;
    while (std::getline(stream, item, separator)) {
        const auto begin = item.find_first_not_of(" \t\r");
        const auto end = item.find_last_not_of(" \t\r");
        if (begin == std::string::npos)
            continue;
        item = item.substr(begin, end - begin + 1);
        if (!item.empty() && item[0] != '#')
            out.push_back(item);
    }
    return out;
}

// Plugs the device of one entry: a model name, or a receiver name and the
// model of the keyboard behind it joined by "+", then its flags.
int plugEntry(const std::string &entry)
{
    std::stringstream words(entry);
    std::string name;
    words >> name;
    const auto plus = name.find('+');
    hidsim::DeviceSpec spec = hidsim::model(name.substr(0, plus));
    if (plus != std::string::npos && spec.isReceiver)
        spec.behindModel = name.substr(plus + 1);
    hidsim::Faults faults;
    std::string flag;
    while (words >> flag) {
        if (flag == "no-permission")
            faults.noPermission = true;
    }
    const int id = hidsim::plug(spec);
    hidsim::setFaults(id, faults);
    return id;
}

class Scenario
{
public:
    Scenario()
    {
        if (const char *devices = std::getenv("TAVRIN_SIM_DEVICES")) {
            for (const std::string &name : split(devices, ','))
                plugEntry(name);
        }
        if (const char *file = std::getenv("TAVRIN_SIM_SCENARIO")) {
            m_file = file;
            sync();
            m_thread = std::thread([this] { watch(); });
        }
    }

    ~Scenario()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_stop = true;
        }
        m_wake.notify_all();
        if (m_thread.joinable())
            m_thread.join();
    }

private:
    void watch()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        while (!m_stop) {
            m_wake.wait_for(lock, std::chrono::milliseconds(200));
            if (!m_stop)
                sync();
        }
    }

    // Plugs and unplugs so that the devices of the file are the ones present.
    void sync()
    {
        struct stat info
        {
        };
        const bool exists = ::stat(m_file.c_str(), &info) == 0;
        const long long stamp
            = exists ? static_cast<long long>(info.st_mtim.tv_sec) * 1000000000LL + info.st_mtim.tv_nsec : -1;
        if (stamp == m_stamp)
            return;
        m_stamp = stamp;
        std::vector<std::string> wanted;
        if (exists) {
            std::ifstream in(m_file);
            std::stringstream text;
            text << in.rdbuf();
            wanted = split(text.str(), '\n');
        }
        // Unplug what is no longer listed, newest first.
        std::vector<std::pair<std::string, int>> kept;
        std::vector<std::string> remaining = wanted;
        for (auto &entry : m_plugged) {
            bool found = false;
            for (auto it = remaining.begin(); it != remaining.end(); ++it) {
                if (*it == entry.first) {
                    remaining.erase(it);
                    found = true;
                    break;
                }
            }
            if (found)
                kept.push_back(entry);
            else
                hidsim::unplug(entry.second);
        }
        for (const std::string &name : remaining)
            kept.emplace_back(name, plugEntry(name));
        m_plugged = kept;
    }

    std::string m_file;
    long long m_stamp = -2;
    std::vector<std::pair<std::string, int>> m_plugged;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stop = false;
    std::thread m_thread;
};

Scenario g_scenario;

} // namespace
