/*
 * Wraps ffmpeg for two uses: reading pictures one at a time and turning a whole sound stream into
 * WAV bytes. Both open their stream through OpenStream and then pull frames through DecodeNext,
 * which moves packets from the container to the decoder. Pictures are then converted to RGBA and
 * given a time; sound is converted to 16-bit samples and gets a header. A decoder keeps its file
 * position, drain flag and last picture time between reads, and Rewind has to reset them together.
 */
#include "platform/video/videodecoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/imgutils.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cstring>

namespace platform {
namespace {

std::string AvError(int code) {
  char text[AV_ERROR_MAX_STRING_SIZE] = {};
  av_strerror(code, text, sizeof text);
  return text;
}

void SetError(std::string* error, std::string text) {
  if (error) *error = std::move(text);
}

struct FormatCloser {
  void operator()(AVFormatContext* f) const { avformat_close_input(&f); }
};
struct CodecFreer {
  void operator()(AVCodecContext* c) const { avcodec_free_context(&c); }
};
struct FrameFreer {
  void operator()(AVFrame* f) const { av_frame_free(&f); }
};
struct PacketFreer {
  void operator()(AVPacket* p) const { av_packet_free(&p); }
};
struct ScaleFreer {
  void operator()(SwsContext* s) const { sws_freeContext(s); }
};
struct ResampleFreer {
  void operator()(SwrContext* s) const { swr_free(&s); }
};

using FormatPtr = std::unique_ptr<AVFormatContext, FormatCloser>;
using CodecPtr = std::unique_ptr<AVCodecContext, CodecFreer>;
using FramePtr = std::unique_ptr<AVFrame, FrameFreer>;
using PacketPtr = std::unique_ptr<AVPacket, PacketFreer>;

// Opens the file and the decoder of its first stream of `type`. False with the reason.
bool OpenStream(const std::filesystem::path& file, AVMediaType type, FormatPtr& format, CodecPtr& codec,
                int& streamIndex, std::string* error) {
  AVFormatContext* raw = nullptr;
  int rc = avformat_open_input(&raw, file.c_str(), nullptr, nullptr);
  if (rc < 0) {
    SetError(error, file.string() + ": " + AvError(rc));
    return false;
  }
  // Owned from here on, so each later return closes the file. A failed avformat_open_input leaves
  // nothing to free.
  format.reset(raw);
  rc = avformat_find_stream_info(raw, nullptr);
  if (rc < 0) {
    SetError(error, file.string() + ": " + AvError(rc));
    return false;
  }
  const AVCodec* decoder = nullptr;
  // The two -1 arguments leave the choice among several streams to ffmpeg's own ranking, and the
  // same call looks up a decoder for the chosen one.
  streamIndex = av_find_best_stream(raw, type, -1, -1, &decoder, 0);
  if (streamIndex < 0 || decoder == nullptr) {
    SetError(error, file.string() + (type == AVMEDIA_TYPE_VIDEO ? ": no video stream" : ": no sound stream"));
    return false;
  }
  codec.reset(avcodec_alloc_context3(decoder));
  if (!codec || avcodec_parameters_to_context(codec.get(), raw->streams[streamIndex]->codecpar) < 0) {
    SetError(error, file.string() + ": the decoder cannot be set up");
    return false;
  }
  rc = avcodec_open2(codec.get(), decoder, nullptr);
  if (rc < 0) {
    SetError(error, file.string() + ": " + AvError(rc));
    return false;
  }
  return true;
}

// Feeds packets of `streamIndex` to the decoder until it gives a frame. False at the end.
bool DecodeNext(AVFormatContext* format, AVCodecContext* codec, int streamIndex, AVPacket* packet, AVFrame* frame,
                bool& draining) {
  for (;;) {
    // Taking frames before reading more empties the decoder first, since one packet can hold
    // several.
    const int rc = avcodec_receive_frame(codec, frame);
    if (rc == 0) return true;
    if (rc != AVERROR(EAGAIN)) return false;  // the end, or a decoding error
    // Once the drain has begun there is no input left to give, so going on would loop without end.
    if (draining) return false;
    const int read = av_read_frame(format, packet);
    if (read < 0) {
      // A null packet tells the decoder that the input is over; it then hands out the frames it
      // held back for reordering, and DecodeNext goes on returning true until they are gone.
      draining = true;
      avcodec_send_packet(codec, nullptr);
      continue;
    }
    if (packet->stream_index == streamIndex) {
      const int sent = avcodec_send_packet(codec, packet);
      av_packet_unref(packet);
      // A damaged packet is skipped; the decoder carries on with the next one.
      if (sent < 0 && sent != AVERROR(EAGAIN) && sent != AVERROR_INVALIDDATA) return false;
    } else {
      av_packet_unref(packet);
    }
  }
}

// Low byte first: 0x1234 is stored as 34 12.
void PutLE16(std::vector<std::uint8_t>& out, size_t at, std::uint16_t v) {
  out[at] = static_cast<std::uint8_t>(v & 0xFF);
  out[at + 1] = static_cast<std::uint8_t>(v >> 8);
}

void PutLE32(std::vector<std::uint8_t>& out, size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out[at + static_cast<size_t>(i)] = static_cast<std::uint8_t>((v >> (8 * i)) & 0xFF);
}

// A canonical 44-byte WAV header in front of `pcm` (16-bit samples).
std::vector<std::uint8_t> WavFile(const std::vector<std::uint8_t>& pcm, int rate, int channels) {
  std::vector<std::uint8_t> out(44 + pcm.size());
  std::memcpy(out.data(), "RIFF", 4);
  // A RIFF size leaves out the first 8 bytes of the file: 44 - 8 = 36 header bytes plus the
  // samples.
  PutLE32(out, 4, static_cast<std::uint32_t>(36 + pcm.size()));
  std::memcpy(out.data() + 8, "WAVEfmt ", 8);
  PutLE32(out, 16, 16);
  PutLE16(out, 20, 1);  // PCM
  PutLE16(out, 22, static_cast<std::uint16_t>(channels));
  PutLE32(out, 24, static_cast<std::uint32_t>(rate));
  // Bytes per second, then bytes per sample frame: 44100 Hz stereo gives 44100 * 2 * 2 = 176400
  // and 4.
  PutLE32(out, 28, static_cast<std::uint32_t>(rate * channels * 2));
  PutLE16(out, 32, static_cast<std::uint16_t>(channels * 2));
  PutLE16(out, 34, 16);
  std::memcpy(out.data() + 36, "data", 4);
  PutLE32(out, 40, static_cast<std::uint32_t>(pcm.size()));
  std::copy(pcm.begin(), pcm.end(), out.begin() + 44);
  return out;
}

}  // namespace

// Packet and frame are allocated once and reused for each read. A negative lastSeconds means that
// no picture has been read since opening or rewinding.
struct VideoDecoder::Impl {
  FormatPtr format;
  CodecPtr codec;
  int stream = -1;
  PacketPtr packet{av_packet_alloc()};
  FramePtr frame{av_frame_alloc()};
  std::unique_ptr<SwsContext, ScaleFreer> scale;
  bool draining = false;
  double timeBase = 0.0;
  double frameStep = 0.04;  // seconds between pictures when the stream gives no times
  double lastSeconds = -1.0;
};

VideoDecoder::VideoDecoder(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
VideoDecoder::~VideoDecoder() = default;

std::unique_ptr<VideoDecoder> VideoDecoder::Open(const std::filesystem::path& file, std::string* error) {
  auto impl = std::make_unique<Impl>();
  if (!impl->packet || !impl->frame) {
    SetError(error, "out of memory");
    return nullptr;
  }
  if (!OpenStream(file, AVMEDIA_TYPE_VIDEO, impl->format, impl->codec, impl->stream, error)) return nullptr;
  const AVCodecContext* c = impl->codec.get();
  if (c->width <= 0 || c->height <= 0 || c->width > kMaxImageSide || c->height > kMaxImageSide) {
    SetError(error, file.string() + ": the video has no usable picture size");
    return nullptr;
  }
  AVStream* s = impl->format->streams[impl->stream];
  impl->timeBase = av_q2d(s->time_base);
  const AVRational rate = av_guess_frame_rate(impl->format.get(), s, nullptr);
  // The step is the inverse of the rate: 25/1 pictures a second give 0.04 s, 30000/1001 about
  // 0.0334 s.
  if (rate.num > 0 && rate.den > 0) impl->frameStep = av_q2d(av_inv_q(rate));
  return std::unique_ptr<VideoDecoder>(new VideoDecoder(std::move(impl)));
}

int VideoDecoder::Width() const { return impl_->codec->width; }
int VideoDecoder::Height() const { return impl_->codec->height; }

double VideoDecoder::DurationSeconds() const {
  const AVFormatContext* f = impl_->format.get();
  return f->duration > 0 ? static_cast<double>(f->duration) / AV_TIME_BASE : 0.0;
}

bool VideoDecoder::Read(VideoFrame& out) {
  Impl& d = *impl_;
  AVFrame* frame = d.frame.get();
  if (!DecodeNext(d.format.get(), d.codec.get(), d.stream, d.packet.get(), frame, d.draining)) return false;
  const int w = frame->width, h = frame->height;
  // Checked for each frame, not only in Open, because a stream can change its picture size midway.
  if (w <= 0 || h <= 0 || w > kMaxImageSide || h > kMaxImageSide) return false;
  // sws_getCachedContext returns the old context when size and format still match, else frees it
  // and makes a new one. It must therefore own the old one, hence release; keeping it in scale as
  // well would free it twice.
  d.scale.reset(sws_getCachedContext(d.scale.release(), w, h, static_cast<AVPixelFormat>(frame->format), w, h,
                                     AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr));
  if (!d.scale) return false;
  out.image = MakeImage(w, h);
  std::uint8_t* planes[4] = {out.image.pixels.data(), nullptr, nullptr, nullptr};
  int strides[4] = {w * 4, 0, 0, 0};
  sws_scale(d.scale.get(), frame->data, frame->linesize, 0, h, planes, strides);
  const int64_t pts = frame->best_effort_timestamp;
  const AVStream* s = d.format->streams[d.stream];
  // Without a timestamp the picture follows the last one by frameStep: 0, 0.04, 0.08 and so on.
  double seconds = d.lastSeconds < 0 ? 0.0 : d.lastSeconds + d.frameStep;
  if (pts != AV_NOPTS_VALUE) {
    const int64_t start = s->start_time != AV_NOPTS_VALUE ? s->start_time : 0;
    // Times count from the stream's start: pts 93000 with start 3000 and a time base of 1/90000
    // gives 1.0 s.
    seconds = static_cast<double>(pts - start) * d.timeBase;
  }
  // The clamp also keeps lastSeconds from going negative, which would read as no picture yet.
  out.seconds = std::max(seconds, 0.0);
  d.lastSeconds = out.seconds;
  av_frame_unref(frame);
  return true;
}

// Seeks the video stream to 0 or, if that fails, the file to a point at or before 0. The flush is
// needed because a drained decoder takes no new packets until then, and the cleared flag lets
// DecodeNext feed it again.
bool VideoDecoder::Rewind() {
  Impl& d = *impl_;
  if (av_seek_frame(d.format.get(), d.stream, 0, AVSEEK_FLAG_BACKWARD) < 0 &&
      avformat_seek_file(d.format.get(), -1, INT64_MIN, 0, 0, 0) < 0)
    return false;
  avcodec_flush_buffers(d.codec.get());
  d.draining = false;
  d.lastSeconds = -1.0;
  return true;
}

// Collects the converted samples in pcm and adds the header last, when their size is known. A
// decoding error ends the loop just as the end of the stream does, so samples gathered before it
// are still returned.
std::vector<std::uint8_t> DecodeSoundTrack(const std::filesystem::path& file, std::string* error) {
  FormatPtr format;
  CodecPtr codec;
  int stream = -1;
  if (!OpenStream(file, AVMEDIA_TYPE_AUDIO, format, codec, stream, error)) return {};
  AVCodecContext* c = codec.get();
  const int rate = c->sample_rate;
  const int inChannels = c->ch_layout.nb_channels;
  if (rate <= 0 || inChannels <= 0) {
    SetError(error, file.string() + ": the sound stream has no rate or channels");
    return {};
  }
  const int channels = std::min(inChannels, 2);
  AVChannelLayout outLayout;
  av_channel_layout_default(&outLayout, channels);
  SwrContext* raw = nullptr;
  if (swr_alloc_set_opts2(&raw, &outLayout, AV_SAMPLE_FMT_S16, rate, &c->ch_layout, c->sample_fmt, rate, 0,
                          nullptr) < 0 ||
      swr_init(raw) < 0) {
    swr_free(&raw);
    SetError(error, file.string() + ": the sound stream cannot be converted");
    return {};
  }
  std::unique_ptr<SwrContext, ResampleFreer> resample(raw);

  PacketPtr packet(av_packet_alloc());
  FramePtr frame(av_frame_alloc());
  if (!packet || !frame) return {};
  std::vector<std::uint8_t> pcm;
  bool draining = false;
  auto append = [&](const std::uint8_t** in, int inFrames) {
    // An upper bound that counts samples still held in the converter; pcm grows by it and is then
    // cut to what was written. 1024 stereo frames take 1024 * 2 * 2 = 4096 bytes.
    const int room = swr_get_out_samples(resample.get(), inFrames);
    if (room <= 0) return;
    const size_t at = pcm.size();
    pcm.resize(at + static_cast<size_t>(room) * channels * 2);
    std::uint8_t* out = pcm.data() + at;
    const int got = swr_convert(resample.get(), &out, room, in, inFrames);
    pcm.resize(at + static_cast<size_t>(std::max(got, 0)) * channels * 2);
  };
  while (DecodeNext(format.get(), codec.get(), stream, packet.get(), frame.get(), draining)) {
    append(const_cast<const std::uint8_t**>(frame->extended_data), frame->nb_samples);
    av_frame_unref(frame.get());
  }
  append(nullptr, 0);  // what the converter still holds
  if (pcm.empty()) {
    SetError(error, file.string() + ": the sound stream holds no samples");
    return {};
  }
  return WavFile(pcm, rate, channels);
}

}  // namespace platform
