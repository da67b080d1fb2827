extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include <algorithm>

#include "engine/host/video_decoder.h"

namespace Tarvo {
namespace {

/// Clips fill a small tile, so larger pictures are scaled down to this many pixels a side.
constexpr int MAX_SIDE = 512;
constexpr std::int64_t MAX_SOURCE_PIXELS = 1920 * 1920;
constexpr double USUAL_FRAME_RATE = 30;
constexpr double MAX_FRAME_RATE = 120;
/// The scaler works in whole vectors, so its rows are a multiple of this many pixels.
constexpr int ROW_ALIGNMENT = 16;

/// The pictures of an MP4 file, at the file's average rate. Its sound is not read.
class Mp4Clip final : public VideoClip {
public:
    Mp4Clip() = default;
    Mp4Clip(const Mp4Clip&) = delete;
    Mp4Clip& operator=(const Mp4Clip&) = delete;

    ~Mp4Clip() override {
        sws_freeContext(scaler_);
        av_frame_free(&frame_);
        av_packet_free(&packet_);
        avcodec_free_context(&codec_);
        avformat_close_input(&file_);
    }

    bool Open(const char* path) {
        // The file comes from a server. With the format named it cannot pass for a playlist, which
        // could point anywhere.
        const std::string url = std::string("file:") + path;
        if (avformat_open_input(&file_, url.c_str(), av_find_input_format("mp4"), nullptr) < 0) {
            return false;
        }
        const AVCodec* decoder = nullptr;
        stream_ = av_find_best_stream(file_, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
        if (stream_ < 0) return false;

        const AVStream& stream = *file_->streams[stream_];
        const double rate = av_q2d(stream.avg_frame_rate);
        frameSeconds_ = float(1 / (rate > 0 ? std::min(rate, MAX_FRAME_RATE) : USUAL_FRAME_RATE));
        codec_ = avcodec_alloc_context3(decoder);
        if (!codec_ || !packet_ || !frame_) return false;
        codec_->max_pixels = MAX_SOURCE_PIXELS;
        return avcodec_parameters_to_context(codec_, stream.codecpar) >= 0 &&
               avcodec_open2(codec_, decoder, nullptr) >= 0;
    }

    std::optional<VideoFrame> NextFrame() override {
        int result = 0;
        while ((result = avcodec_receive_frame(codec_, frame_)) == AVERROR(EAGAIN)) {
            if (!FeedPacket()) return std::nullopt;
        }
        return result < 0 ? std::nullopt : Convert();
    }

    void Rewind() override {
        av_seek_frame(file_, stream_, 0, AVSEEK_FLAG_BACKWARD);
        avcodec_flush_buffers(codec_);
    }

private:
    /// At the end of the file it tells the decoder to give up the pictures that it holds back.
    bool FeedPacket() {
        if (av_read_frame(file_, packet_) < 0) return avcodec_send_packet(codec_, nullptr) >= 0;
        const bool fed =
            packet_->stream_index != stream_ || avcodec_send_packet(codec_, packet_) >= 0;
        av_packet_unref(packet_);
        return fed;
    }

    std::optional<VideoFrame> Convert() {
        const Vec2i source{frame_->width, frame_->height};
        const Vec2i size =
            glm::max(source * MAX_SIDE / std::max({source.x, source.y, MAX_SIDE}), 1);
        scaler_ =
            sws_getCachedContext(scaler_, source.x, source.y, AVPixelFormat(frame_->format), size.x,
                                 size.y, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
        if (!scaler_) return std::nullopt;

        Image padded({FFALIGN(size.x + 1, ROW_ALIGNMENT), size.y});
        std::uint8_t* const planes[4] = {reinterpret_cast<std::uint8_t*>(padded.pixels.data())};
        const int strides[4] = {padded.size.x * int(sizeof(Pixel))};
        sws_scale(scaler_, frame_->data, frame_->linesize, 0, source.y, planes, strides);

        Image image(size);
        for (int y = 0; y < size.y; ++y) std::copy_n(&padded.At(0, y), size.x, &image.At(0, y));
        return VideoFrame{std::move(image), frameSeconds_};
    }

    AVFormatContext* file_ = nullptr;
    AVCodecContext* codec_ = nullptr;
    AVPacket* packet_ = av_packet_alloc();
    AVFrame* frame_ = av_frame_alloc();
    SwsContext* scaler_ = nullptr;
    int stream_ = -1;
    float frameSeconds_ = 0;
};

}  // namespace

extern "C" VideoClip* TarvoOpenClip(const char* file) {
    av_log_set_level(AV_LOG_QUIET);
    auto clip = std::make_unique<Mp4Clip>();
    return clip->Open(file) ? clip.release() : nullptr;
}

}  // namespace Tarvo
