/*
 * Encodes gray pictures as MPEG-4 video, muxes them into an MP4 in a temporary folder and returns
 * the file's bytes. MakeTinyClip owns the encoder and the muxer and lends both to WritePicture.
 * The encoder must be open before its parameters are copied to the stream, and pictures go between
 * header and trailer.
 */
#include "services/tiny_clip.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include "engine/base/files.h"
#include "platform/files/temp_folder.h"

namespace Tarvo {
namespace {

constexpr int PICTURES = 10;

AVCodecContext* OpenEncoder() {
    AVCodecContext* encoder = avcodec_alloc_context3(avcodec_find_encoder(AV_CODEC_ID_MPEG4));
    encoder->width = 70;
    encoder->height = 50;
    encoder->pix_fmt = AV_PIX_FMT_YUV420P;
    encoder->time_base = {1, PICTURES};
    // MP4 keeps the codec's setup in its own header, and the flag counts only if set before the
    // encoder is opened.
    encoder->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    avcodec_open2(encoder, nullptr, nullptr);
    return encoder;
}

void WritePicture(AVFormatContext& file, AVCodecContext& encoder, int index) {
    AVFrame* frame = av_frame_alloc();
    frame->width = encoder.width;
    frame->height = encoder.height;
    frame->format = encoder.pix_fmt;
    frame->pts = index;
    av_frame_get_buffer(frame, 0);
    // 128 in the colour planes means no colour. It fills the whole buffer first, then the
    // brightness plane is overwritten, with 30 for the first picture and 210 for the last.
    std::fill_n(frame->buf[0]->data, frame->buf[0]->size, 128);
    std::fill_n(frame->data[0], frame->linesize[0] * frame->height, 30 + 20 * index);

    AVPacket* packet = av_packet_alloc();
    avcodec_send_frame(&encoder, frame);
    avcodec_receive_packet(&encoder, packet);
    packet->duration = 1;
    // Writing the header may have changed the stream's time base, so times are converted only now.
    // With 1/1000, picture 3 would go from 3 to 300.
    av_packet_rescale_ts(packet, encoder.time_base, file.streams[0]->time_base);
    av_write_frame(&file, packet);
    av_packet_free(&packet);
    av_frame_free(&frame);
}

}  // namespace

std::string MakeTinyClip() {
    const TempFolder folder;
    const std::string path = folder.path() / "clip.mp4";
    AVCodecContext* encoder = OpenEncoder();
    AVFormatContext* file = nullptr;
    avformat_alloc_output_context2(&file, nullptr, "mp4", nullptr);
    avcodec_parameters_from_context(avformat_new_stream(file, nullptr)->codecpar, encoder);
    if (avio_open(&file->pb, path.c_str(), AVIO_FLAG_WRITE) >= 0 &&
        avformat_write_header(file, nullptr) >= 0) {
        for (int index = 0; index < PICTURES; ++index) WritePicture(*file, *encoder, index);
        av_write_trailer(file);
    }
    avio_closep(&file->pb);
    avformat_free_context(file);
    avcodec_free_context(&encoder);
    return ReadFile(path).value();
}

}  // namespace Tarvo
