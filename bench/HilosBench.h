#pragma once
// The plain baselines' parallel work: a fixed number of threads taking the next index in turn.

#include <algorithm>
#include <atomic>
#include <functional>
#include <thread>
#include <vector>

// Runs trabajo(i) for every i below n on `hilos` threads, the caller's among them; false when one
// failed (no index is taken after it).
inline bool fEnHilos(int n, int hilos, const std::function<bool(int)>& trabajo) {
    std::atomic<int> siguiente{0};
    std::atomic<bool> fallo{false};
    const auto toma = [&] {
        for (int i; !fallo && (i = siguiente++) < n;)
            if (!trabajo(i)) fallo = true;
    };
    std::vector<std::thread> otros;
    for (int h = 1; h < std::min(hilos, n); ++h) otros.emplace_back(toma);
    toma();
    for (std::thread& h : otros) h.join();
    return !fallo;
}
