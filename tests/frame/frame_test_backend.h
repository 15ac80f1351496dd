#pragma once
// A headless backend that also keeps a trace of the calls a blocking loop
// makes: 'P' for an event pump, 'S' for a sleep, 'F' for a presented frame,
// and the first pixel of every presented frame.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/headless.h"

class TracingBackend : public platform::HeadlessBackend {
public:
    void PumpEvents(platform::InputSink& sink) override {
        trace += 'P';
        HeadlessBackend::PumpEvents(sink);
    }
    void Sleep(uint32_t milliseconds) override {
        trace += 'S';
        HeadlessBackend::Sleep(milliseconds);
    }
    void Present(const uint16_t* pixels, int width, int height) override {
        trace += 'F';
        firstPixels.push_back(pixels[0]);
        HeadlessBackend::Present(pixels, width, height);
    }

    std::string trace;
    std::vector<uint16_t> firstPixels;
};

// Installs a fresh TracingBackend as the current backend and returns it.
inline TracingBackend& UseTracingBackend() {
    auto backend = std::make_unique<TracingBackend>();
    TracingBackend& ref = *backend;
    platform::SetBackend(std::move(backend));
    return ref;
}
