/*
 * Maps each login channel to its fixed text; the returned views point at string literals and so
 * stay valid for the whole run.
 */
#include "core/settings/ChannelEneum.h"

std::string_view ChannelEneumName(ChannelEneum channel)
{
    switch (channel) {
        case ChannelEneum::guest:
            return "guest";
        case ChannelEneum::weixin:
            return "weixin";
        case ChannelEneum::taptap:
            return "taptap";
        case ChannelEneum::douyin:
            return "douyin";
        case ChannelEneum::google:
            return "google";
        case ChannelEneum::app:
            return "app";
    }
    // Reached only by a value outside the enum, such as a cast 6.
    return "";
}
