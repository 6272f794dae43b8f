#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/service.h"

namespace blorvik {

/// Collects named events about how the game is played. A failure never reaches the caller.
class Analytics : public Service<Analytics> {
public:
    struct Parameter {
        std::string_view name;
        std::variant<std::string_view, double> value;
    };

    virtual ~Analytics() = default;
    virtual void logEvent(std::string_view name, std::initializer_list<Parameter> parameters = {}) = 0;
};

/// Learns what each ad earned.
class Attribution : public Service<Attribution> {
public:
    struct AdRevenue {
        std::string network;    ///< Who paid.
        std::string mediation;  ///< Who arranged the ad.
        double revenue = 0;
        std::string currency;
        std::vector<std::pair<std::string, std::string>> extras;
    };

    static constexpr const char* kMaxMediation = "max";

    virtual ~Attribution() = default;
    virtual void reportAdRevenue(const AdRevenue& report) = 0;
};

inline Analytics& analytics() {
    return Analytics::get();
}

inline Attribution& attribution() {
    return Attribution::get();
}

}  // namespace blorvik
