#include "render/AviRecorder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/error.h>
#include <libavutil/frame.h>
#include <libswscale/swscale.h>
}

#include <filesystem>

#include "foundations/AtomicFile.h"

namespace vantu {
namespace {

struct TCodecChoice {
  AVCodecID Id;
  AVPixelFormat PixelFormat;
  bool FullRange;  // JPEG's 0 to 255 levels instead of video's 16 to 235
};

TCodecChoice ChoiceFor(TVideoCodec codec) {
  switch (codec) {
    case TVideoCodec::MotionJpeg:
      return {AV_CODEC_ID_MJPEG, AV_PIX_FMT_YUV420P, true};
    case TVideoCodec::Mpeg4:
      return {AV_CODEC_ID_MPEG4, AV_PIX_FMT_YUV420P, false};
    case TVideoCodec::Uncompressed:
      break;
  }
  return {AV_CODEC_ID_RAWVIDEO, AV_PIX_FMT_BGR24, false};
}

std::string ErrorText(int code) {
  char text[AV_ERROR_MAX_STRING_SIZE] = {};
  av_strerror(code, text, sizeof text);
  return text;
}

struct TFormatDeleter {
  void operator()(AVFormatContext* context) const {
    if (context->pb != nullptr) avio_closep(&context->pb);
    avformat_free_context(context);
  }
};
struct TCodecDeleter {
  void operator()(AVCodecContext* context) const { avcodec_free_context(&context); }
};
struct TFrameDeleter {
  void operator()(AVFrame* frame) const { av_frame_free(&frame); }
};
struct TPacketDeleter {
  void operator()(AVPacket* packet) const { av_packet_free(&packet); }
};
struct TScaleDeleter {
  void operator()(SwsContext* context) const { sws_freeContext(context); }
};

}  // namespace

TFrameSize CodecFrameSize(TVideoCodec codec, int width, int height) {
  if (ChoiceFor(codec).PixelFormat != AV_PIX_FMT_YUV420P) return {width, height};
  return {width - width % 2, height - height % 2};
}

struct TAviRecorder::TState {
  std::string FileName;
  std::string PartialName;  // where the video grows until it is whole
  bool Finished = false;
  std::unique_ptr<AVFormatContext, TFormatDeleter> Format;
  std::unique_ptr<AVCodecContext, TCodecDeleter> Codec;
  std::unique_ptr<AVFrame, TFrameDeleter> Frame;
  std::unique_ptr<AVPacket, TPacketDeleter> Packet;
  std::unique_ptr<SwsContext, TScaleDeleter> Scale;
  AVStream* Stream = nullptr;
  int FramesWritten = 0;

  void Check(int code, const char* what) const {
    if (code < 0)
      throw EVideoError("Cannot " + std::string(what) + " " + FileName + ": " + ErrorText(code));
  }

  // Hands the encoder a frame (none to flush it) and writes every packet it returns.
  void Encode(const AVFrame* frame) {
    Check(avcodec_send_frame(Codec.get(), frame), "encode a frame of");
    for (;;) {
      const int received = avcodec_receive_packet(Codec.get(), Packet.get());
      if (received == AVERROR(EAGAIN) || received == AVERROR_EOF) return;
      Check(received, "encode a frame of");
      av_packet_rescale_ts(Packet.get(), Codec->time_base, Stream->time_base);
      Packet->stream_index = Stream->index;
      Check(av_interleaved_write_frame(Format.get(), Packet.get()), "write");
    }
  }

  // The trailer, every byte on the disk, then the video under its own name.
  void Finish() {
    Check(av_write_trailer(Format.get()), "finish");
    Check(Format->pb->error, "write");
    Check(avio_closep(&Format->pb), "finish");
    std::error_code error;
    if (std::filesystem::file_size(PartialName, error) == 0 || error) {
      throw EVideoError("Cannot write " + FileName + ": the file was cut short");
    }
    std::filesystem::rename(PartialName, FileName, error);
    if (error) throw EVideoError("Cannot write " + FileName + ": " + error.message());
    Finished = true;
  }

  ~TState() {
    // A video that was not finished leaves no file behind.
    if (!PartialName.empty() && !Finished) {
      Format.reset();
      std::error_code ignored;
      std::filesystem::remove(PartialName, ignored);
    }
  }
};

TAviRecorder::TAviRecorder() = default;

// A video not closed was given up: its file is removed with its state.
TAviRecorder::~TAviRecorder() = default;

void TAviRecorder::Open(const std::string& fileName, TVideoCodec codec, int width, int height,
                        int framesPerSecond) {
  Close();
  const TFrameSize size = CodecFrameSize(codec, width, height);
  if (size.Width <= 0 || size.Height <= 0 || framesPerSecond <= 0) {
    throw EVideoError("Cannot record a video of " + std::to_string(width) + " by " +
                      std::to_string(height) + " pixels");
  }
  const TCodecChoice choice = ChoiceFor(codec);
  auto state = std::make_unique<TState>();
  state->FileName = fileName;

  AVFormatContext* format = nullptr;
  state->Check(avformat_alloc_output_context2(&format, nullptr, "avi", fileName.c_str()), "create");
  state->Format.reset(format);
  const AVCodec* encoder = avcodec_find_encoder(choice.Id);
  if (encoder == nullptr) throw EVideoError("No encoder for the chosen codec is installed");
  state->Stream = avformat_new_stream(format, nullptr);
  state->Codec.reset(avcodec_alloc_context3(encoder));
  state->Frame.reset(av_frame_alloc());
  state->Packet.reset(av_packet_alloc());
  if (state->Stream == nullptr || !state->Codec || !state->Frame || !state->Packet) {
    throw EVideoError("Out of memory for the video " + fileName);
  }

  AVCodecContext& context = *state->Codec;
  context.width = size.Width;
  context.height = size.Height;
  context.pix_fmt = choice.PixelFormat;
  context.time_base = AVRational{1, framesPerSecond};
  context.framerate = AVRational{framesPerSecond, 1};
  context.gop_size = framesPerSecond;
  context.bit_rate = static_cast<std::int64_t>(size.Width) * size.Height * framesPerSecond / 4;
  if (choice.FullRange) {
    context.color_range = AVCOL_RANGE_JPEG;
    context.strict_std_compliance = FF_COMPLIANCE_UNOFFICIAL;
  }
  if (format->oformat->flags & AVFMT_GLOBALHEADER) context.flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
  state->Check(avcodec_open2(&context, encoder, nullptr), "open the encoder for");
  state->Check(avcodec_parameters_from_context(state->Stream->codecpar, &context), "describe");
  state->Stream->time_base = context.time_base;
  state->Stream->avg_frame_rate = context.framerate;
  state->Stream->r_frame_rate = context.framerate;

  state->PartialName = PartialFileName(fileName).string();
  state->Check(avio_open(&format->pb, state->PartialName.c_str(), AVIO_FLAG_WRITE), "create");
  state->Check(avformat_write_header(format, nullptr), "write the header of");

  AVFrame& frame = *state->Frame;
  frame.format = context.pix_fmt;
  frame.width = size.Width;
  frame.height = size.Height;
  state->Check(av_frame_get_buffer(&frame, 0), "allocate a frame for");
  state->Scale.reset(sws_getContext(size.Width, size.Height, AV_PIX_FMT_RGBA, size.Width,
                                    size.Height, context.pix_fmt, SWS_BILINEAR, nullptr, nullptr,
                                    nullptr));
  if (!state->Scale) throw EVideoError("Cannot convert pictures for " + fileName);
  if (choice.FullRange) {
    const int* coefficients = sws_getCoefficients(SWS_CS_DEFAULT);
    sws_setColorspaceDetails(state->Scale.get(), coefficients, 1, coefficients, 1, 0, 1 << 16,
                             1 << 16);
  }
  state_ = std::move(state);
}

void TAviRecorder::AddFrame(const std::uint8_t* rgba, int width, int height, int bytesPerLine) {
  if (!state_) throw EVideoError("No video is being recorded");
  AVFrame& frame = *state_->Frame;
  if (width < frame.width || height < frame.height) {
    throw EVideoError("A picture of " + std::to_string(width) + " by " + std::to_string(height) +
                      " pixels does not fill a video frame of " + std::to_string(frame.width) +
                      " by " + std::to_string(frame.height));
  }
  state_->Check(av_frame_make_writable(&frame), "prepare a frame of");
  const std::uint8_t* const sourceRows[] = {rgba};
  const int sourceStrides[] = {bytesPerLine};
  sws_scale(state_->Scale.get(), sourceRows, sourceStrides, 0, frame.height, frame.data,
            frame.linesize);
  frame.pts = state_->FramesWritten;
  state_->Encode(&frame);
  ++state_->FramesWritten;
}

void TAviRecorder::Close() {
  if (!state_) return;
  // Released whatever happens, so a failed close never leaves a half-open recorder behind.
  const std::unique_ptr<TState> state = std::move(state_);
  state->Encode(nullptr);
  state->Finish();
}

void TAviRecorder::Abandon() { state_ = nullptr; }

TFrameSize TAviRecorder::FrameSize() const {
  if (!state_) return {};
  return {state_->Codec->width, state_->Codec->height};
}

int TAviRecorder::FramesWritten() const { return state_ ? state_->FramesWritten : 0; }

}  // namespace vantu
