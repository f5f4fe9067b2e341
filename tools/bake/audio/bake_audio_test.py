"""Checks of the recipe reader: what it must refuse before anything reaches sox."""
import os
import tempfile
import unittest

import bake_audio

# A fixed list in place of the installed sox's, so the check does not depend on its version.
SOX_EFFECTS = bake_audio.RECIPE_EFFECTS | {"noiseprof", "noisered", "fir", "output#", "input#", "synth",
                                          "remix", "stat", "splice"}


def read(text):
    with tempfile.NamedTemporaryFile("w", suffix=".sfx", delete=False) as f:
        f.write(text)
    try:
        return bake_audio.Recipe(f.name, SOX_EFFECTS)
    finally:
        os.unlink(f.name)


class RecipeTest(unittest.TestCase):
    def test_reads_layers_settings_and_loops(self):
        recipe = read("# a chime\nlength 0.5\nloudness -18\n"
                      "layer 0 synth 0.3 sine 880 | fade l 0 0.3 0.29 gain -3\n"
                      "layer 0.1 synth 0.3 pinknoise highpass 2000\n"
                      "mix reverb 20 50 30\n")
        self.assertEqual(recipe.length, 0.5)
        self.assertEqual(recipe.loudness, -18)
        self.assertEqual(recipe.layers[0], (0.0, ["0.3", "sine", "880", "fade", "l", "0", "0.3", "0.29", "gain", "-3"]))
        self.assertEqual(recipe.layers[1][0], 0.1)
        self.assertEqual(recipe.mix, ["reverb", "20", "50", "30"])
        self.assertEqual(read("loop 20 2\nlayer 0 synth 22 brownnoise\n").loop, (20.0, 2.0))

    def test_refuses_what_could_touch_files_or_bake_wrong(self):
        cases = {
            "a file-writing effect after the synth": "layer 0 synth 0.1 sine 440 | noiseprof out.prof\n",
            "an effect hidden among arguments": "layer 0 synth 0.1 sine 440 fade 0 0.1 0.05 noisered\n",
            "a file-reading effect": "layer 0 synth 0.1 sine 440 fir coefficients\n",
            "a path": "layer 0 synth 0.1 sine 440 | gain /etc/passwd\n",
            "an option": "layer 0 synth 0.1 sine 440 --help\n",
            "an unlisted effect on the mix": "layer 0 synth 0.1 sine 440\nmix remix 1\n",
            "a mix not starting with an effect": "layer 0 synth 0.1 sine 440\nmix 3 reverb\n",
            "a layer without synth": "layer 0 sine 440\n",
            "a layer before the start": "layer -1 synth 0.1 sine 440\n",
            "no layer at all": "length 1\n",
            "an unknown line": "layer 0 synth 0.1 sine 440\nvolume 3\n",
            "a crossfade over half the loop": "loop 4 3\nlayer 0 synth 7 brownnoise\n",
            "a loop with a length": "loop 4 1\nlength 5\nlayer 0 synth 5 brownnoise\n",
            "loudness out of range": "loudness 0\nlayer 0 synth 0.1 sine 440\n",
            "three channels": "channels 3\nlayer 0 synth 0.1 sine 440\n",
        }
        for why, text in cases.items():
            with self.subTest(why):
                with self.assertRaises(bake_audio.BakeError):
                    read(text)

    def test_errors_name_the_line(self):
        with self.assertRaisesRegex(bake_audio.BakeError, "line 3"):
            read("# fine\nlength 1\nlayer 0 synth 1 sine 440 | noiseprof x\n")


if __name__ == "__main__":
    unittest.main()
