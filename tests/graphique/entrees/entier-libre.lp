\ An integer program with a free variable: refused, with or without the
\ picture.
max x1 + x2
st
  c1: x1 + x2 <= 4
bounds
  x1 free
Generals
  x1 x2
end
