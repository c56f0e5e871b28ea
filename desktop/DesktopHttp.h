#pragma once

#include "engine/net/CurlClient.h"

/// The desktop's HTTP. With no time server set the game asks for a bare path; this computer's clock answers
/// that.
class DesktopHttp : public engine::CurlClient {
public:
    void get(engine::HttpRequest request, Completion completion) override;
};
