#pragma once

#include "engine/net/CurlClient.h"

/// The library's HTTP. A library built without a time server asks for a bare path, which names no server:
/// that request fails, in the next frame, without reaching the network.
class LibraryHttp : public engine::CurlClient {
public:
    void get(engine::HttpRequest request, Completion completion) override;
};
