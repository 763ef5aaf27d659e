max x1 + x2
st
  x1 - x2 <= 1
end
Pivots
x1 non plus
